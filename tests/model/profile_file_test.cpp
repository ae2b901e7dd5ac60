/*
 * Checks that profile files are validated, loaded, decoded and saved without losing or
 * half-applying anything. Most tests build a file in memory with FileOf, spoil one thing, write it
 * to the temporary home and compare the reported problem. The others fill the shared working
 * model, save it and read it back. Refused input must leave the model as it was, and a failed save
 * must leave the old file as it was.
 */
#include "model/profile_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/keyboard_backup.hpp"
#include "model_home.hpp"
#include "random_configuration.hpp"
#include "platform/little_endian.hpp"
#include "tests/support/file_size_limit.hpp"

namespace model {
namespace {

using Bytes = std::vector<uint8_t>;
using enum ProfileFileProblem;

// The sizes in the header and the length of the buffer come from the same two counts, so the
// result is consistent until a test spoils it. Everything after the header stays zero.
Bytes FileOf(uint16_t macros, uint32_t textSize) {
  Bytes bytes(ProfileFileSize(macros, textSize));
  WriteHeader(std::span(bytes).first<kFileHeaderSize>(), macros, textSize, 0);
  return bytes;
}

// Rewrites the checksum after a change to the header.
void Reseal(Bytes& bytes) {
  // Without this, a changed header field could be reported as a bad checksum instead of the
  // problem under test.
  bytes[31] = HeaderChecksum(std::span(bytes).first<kFileHeaderSize>());
}

class ProfileFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(std::string_view name, const Bytes& bytes) {
    const auto path = home_.File(name);
    // The length is passed explicitly because the bytes contain zeros, which would end a plain C
    // string.
    zelvor_test::WriteFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    return path;
  }
  Bytes Read(const std::filesystem::path& path) {
    const std::string text = zelvor_test::ReadFile(path);
    return Bytes(text.begin(), text.end());
  }
  // Returns a copy, made before the lock is released, so tests can compare it later without
  // holding the lock.
  Model Working() {
    const auto lock = models_.LockModel();
    return models_.Working();
  }

  // Declared before models_, so the paths point into the temporary home before the models are
  // built, and the home is destroyed after them.
  testing::ModelHome home_;
  Models models_;
};

TEST_F(ProfileFileTest, AModelImageAloneIsAValidFile) {
  EXPECT_EQ(ValidateProfileFile(Write("a.zvp", FileOf(0, 0))), None);
  Bytes flagged = FileOf(0, 0);
  // 1 is an accepted flag value; HeaderChecks shows that 2 is not.
  flagged[30] = 1;
  Reseal(flagged);
  EXPECT_EQ(ValidateProfileFile(Write("b.zvp", flagged)), None);
}

TEST_F(ProfileFileTest, HeaderChecks) {
  // Each case overwrites one header field of 1, 2 or 4 bytes in an otherwise valid file. The
  // totals 32831 and 32833 lie one byte either side of 32832, the size of a file without macros or
  // text.
  const struct {
    const char* what;
    std::size_t at;
    uint32_t value;
    int width;
    ProfileFileProblem problem;
  } cases[] = {
      {"magic", 0, 0x4447, 2, BadMagic},
      {"header size", 2, 31, 2, BadHeaderSize},
      {"profiles", 4, 4, 2, BadProfileCount},
      {"version", 6, 2, 2, BadVersion},
      {"total below the image", 8, 32831, 4, SizeMismatch},
      {"total too big for the counts", 8, 32833, 4, SizeMismatch},
      {"key records", 12, 2047, 2, BadKeyRecordCount},
      {"flag 2", 30, 2, 1, BadFlag},
      {"text size", 16, 2, 4, SizeMismatch},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes bytes = FileOf(0, 0);
    if (c.width == 1) bytes[c.at] = static_cast<uint8_t>(c.value);
    if (c.width == 2) platform::le::Put16(bytes, c.at, static_cast<uint16_t>(c.value));
    if (c.width == 4) platform::le::Put32(bytes, c.at, c.value);
    Reseal(bytes);
    const ProfileFileProblem problem = ValidateProfileFile(Write("h.zvp", bytes));
    EXPECT_EQ(problem, c.problem);
    EXPECT_TRUE(IsFormatError(problem));
  }
}

// Loading checks the header it reads itself: a file that changes after a validation, or is loaded
// without one, is refused all the same, and so are its bytes.
TEST_F(ProfileFileTest, LoadingAndDecodingRefuseWhatTheValidationRefuses) {
  // Makes the working model differ from a new one, so a refused load that cleared it would be
  // noticed.
  SetAssignment(models_, 0, 3, kKindFn, 0, 0);
  const Model before = Working();
  Bytes badMagic = FileOf(0, 0);
  platform::le::Put16(badMagic, 0, 0x4447);
  Reseal(badMagic);
  Bytes badChecksum = FileOf(0, 0);
  // Not resealed on purpose: the stale checksum is the only fault here.
  badChecksum[20] = 1;
  const struct {
    const char* what;
    Bytes bytes;
    ProfileFileProblem problem;
  } cases[] = {{"magic", badMagic, BadMagic}, {"checksum", badChecksum, BadChecksum}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto path = Write("good-then-bad.zvp", FileOf(0, 0));
    ASSERT_EQ(ValidateProfileFile(path), None);
    // Replaces the file just validated under the same name, so the load cannot rely on the earlier
    // result.
    Write("good-then-bad.zvp", c.bytes);
    EXPECT_EQ(LoadProfileFile(models_, path), c.problem);
    EXPECT_EQ(Working(), before);
    Model decoded = NewModel();
    EXPECT_EQ(DecodeProfileFile(c.bytes, decoded), c.problem);
    EXPECT_EQ(decoded, NewModel());
  }
}

TEST_F(ProfileFileTest, AHundredAndOneMacrosAreRefusedEvenWhenTheSizesAddUp) {
  EXPECT_EQ(ValidateProfileFile(Write("100.zvp", FileOf(100, 0))), None);
  // FileOf sizes the file for 101 macros, so only the limit of 100 can refuse it.
  EXPECT_EQ(ValidateProfileFile(Write("101.zvp", FileOf(101, 0))), TooManyMacros);
}

TEST_F(ProfileFileTest, AnyHeaderByteChangedWithoutItsChecksumSpoilsTheFile) {
  // Stops before byte 31, the checksum itself.
  for (std::size_t at = 0; at <= 30; ++at) {
    Bytes bytes = FileOf(0, 0);
    bytes[at] ^= 0x01;
    // Any problem will do, since a field's own check may speak before the checksum does. In byte
    // 30 the value 1 is valid, so there only the checksum can object.
    EXPECT_NE(ValidateProfileFile(Write("x.zvp", bytes)), None) << at;
  }
}

TEST_F(ProfileFileTest, FilesThatAreNotThereOrTooShortOrShorterThanTheirHeaderSays) {
  EXPECT_EQ(ValidateProfileFile(home_.File("missing.zvp")), CannotOpen);
  // A folder exists but cannot be read as a file.
  EXPECT_EQ(ValidateProfileFile(home_.Home().Root()), CannotOpen);
  EXPECT_EQ(ValidateProfileFile(Write("short.zvp", Bytes(32831))), TooSmall);
  Bytes truncated = FileOf(2, 10);
  // One byte short of what the header promises, though well above the minimum size.
  truncated.resize(truncated.size() - 1);
  EXPECT_EQ(ValidateProfileFile(Write("cut.zvp", truncated)), Truncated);
  EXPECT_FALSE(IsFormatError(CannotOpen));
  EXPECT_FALSE(IsFormatError(TooSmall));
  EXPECT_TRUE(IsFormatError(Truncated));
}

TEST_F(ProfileFileTest, DamagedFilesAreRefusedAndTheModelStaysAsItWas) {
  SetAssignment(models_, 0, 3, kKindFn, 0, 0);
  const Model before = Working();
  // A file with one program-launch record (table 0, record 9) and a text block of 5 units.
  const auto withText = [](uint32_t offset, std::initializer_list<uint16_t> block) {
    Bytes bytes = FileOf(0, static_cast<uint32_t>(block.size() * 2));
    // Records take 16 bytes and table 0 starts at byte 64, so record 9 is at 208 and its value,
    // the text offset, at 212. These bytes lie outside the header, so no resealing is needed.
    platform::le::Put16(bytes, 64 + 16 * 9, kKindProgram);
    platform::le::Put32(bytes, 64 + 16 * 9 + 4, offset);
    // With no macros in the file, the text block follows the image directly.
    std::size_t at = kModelImageSize;
    for (uint16_t unit : block) {
      platform::le::Put16(bytes, at, unit);
      at += 2;
    }
    return bytes;
  };
  // Offsets count bytes, and five units make ten. Offset 10 therefore starts at the very end of
  // the block, and offset 2 starts at 'x' with no zero after it.
  const struct {
    const char* what;
    Bytes bytes;
    ProfileFileProblem problem;
  } cases[] = {
      {"offset beyond the block", withText(10, {0, 'a', 'b', 0, 0}), BadText},
      {"text without its terminator", withText(2, {0, 'x', 'a', 'b', 'c'}), BadText},
      {"offset at the last unit without room for it", withText(9, {1, 1, 1, 1, 1}), BadText},
      {"shorter than the header's sizes",
       [] {
         Bytes b = FileOf(1, 0);
         // Cut from 49344 bytes: still larger than the image, so the answer is Truncated and not
         // TooSmall.
         b.resize(40000);
         return b;
       }(),
       Truncated},
      {"more than 100 macros", FileOf(101, 0), TooManyMacros},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LoadProfileFile(models_, Write("d.zvp", c.bytes)), c.problem);
    EXPECT_EQ(Working(), before);
    Model decoded = NewModel();
    EXPECT_EQ(DecodeProfileFile(c.bytes, decoded), c.problem);
    EXPECT_EQ(decoded, NewModel());
  }
  // The same file with the text in place loads, the odd offset taken as even.
  EXPECT_EQ(LoadProfileFile(models_, Write("ok.zvp", withText(3, {0, 'a', 'b', 0, 0}))), None);
  // Offset 3 becomes 2, which skips the leading zero and reads 'a', 'b' and the terminator.
  EXPECT_EQ(*Working().texts.Text(9), u"ab");
  // Counted in bytes with the terminator: three units of two. The unused units around the text are
  // not kept.
  EXPECT_EQ(Working().texts.Total(), 6u);
}

// A model using every field: kinds, marks, the fourth table, macros with all their bytes, texts.
Model RichModel() {
  Model m = NewModel();
  for (int t = 0; t < kTableCount; ++t) {
    for (int r = 0; r < kKeyMatrixRecords; ++r) {
      KeyAssignment& a = m.image.tables[t][r];
      // Runs through the numbers 0 to 9, whatever each one means, so kinds must be carried as
      // plain numbers.
      a.kind = static_cast<uint16_t>((t * 7 + r) % 10);
      a.aux = static_cast<uint16_t>(r * 3);
      a.value = static_cast<uint32_t>(r * 1000 + t);
      a.mark = static_cast<uint32_t>(t + r);
      a.reserved = 0xFFFFFFFFu - static_cast<uint32_t>(r);
      if (KindHasText(a.kind)) {
        // Lengths run from 0 to 4, so empty texts are covered too.
        m.texts.Set(TextSlotOf(t, r), std::u16string(static_cast<std::size_t>(r % 5), u'é'));
      }
    }
  }
  for (int i = 0; i < 3; ++i) {
    MacroRecord macro{};
    macro.SetName(u"Macro \u00e9" + std::u16string(1, static_cast<char16_t>(u'0' + i)));
    macro.name[200] = u'z';  // after the terminator: carried as read
    macro.loopCount = static_cast<uint8_t>(i + 1);
    macro.zero501 = 1;
    macro.newMacro = 1;
    macro.zero504 = 2;
    macro.id = static_cast<uint16_t>(10 + i);
    macro.actionCount = 3;
    macro.zero510 = 3;
    // Fills every action although actionCount is 3: the unused ones must survive the file as well.
    for (int a = 0; a < kMaxMacroActions; ++a) {
      macro.actions[a] = {static_cast<uint32_t>(a * 10), static_cast<KeyCode>(a),
                          static_cast<uint16_t>(a % 2)};
    }
    m.macros.push_back(macro);
  }
  return m;
}

TEST_F(ProfileFileTest, AModelComesBackFromItsFileAsItWas) {
  {
    const auto lock = models_.LockModel();
    models_.Working() = RichModel();
  }
  const auto path = home_.File("rich.zvp");
  ASSERT_TRUE(SaveModelAs(models_, path));
  // Must be taken after the save, because saving changes the text offsets in the working model.
  const Model saved = Working();  // with the text offsets the save packed
  EXPECT_EQ(ValidateProfileFile(path), None);
  const Bytes bytes = Read(path);
  EXPECT_EQ(bytes.size(), ProfileFileSize(3, saved.texts.Total()));

  // Clears the working model, so what is compared next can only have come from the file.
  NewModel(models_);
  ASSERT_EQ(LoadProfileFile(models_, path), None);
  EXPECT_EQ(Working(), saved);
  // And what loads saves to the same bytes.
  ASSERT_TRUE(SaveModelAs(models_, home_.File("again.zvp")));
  EXPECT_EQ(Read(home_.File("again.zvp")), bytes);
}

// The generator the text form's round trips use: every model it makes comes back from its bytes.
TEST_F(ProfileFileTest, RandomConfigurationsComeBackFromTheirBytes) {
  testing::RandomConfiguration random(3);
  for (int i = 0; i < 100; ++i) {
    SCOPED_TRACE(i);
    Model m = random.Next();
    const auto bytes = EncodeProfileFile(m);  // packs the texts into m as a save does
    ASSERT_TRUE(bytes);
    Model decoded;
    ASSERT_EQ(DecodeProfileFile(*bytes, decoded), None);
    // m is compared as the encoding left it, with its offsets packed.
    EXPECT_EQ(decoded, m);
  }
}

TEST_F(ProfileFileTest, AFailedWriteWritesNothing) {
  // Saving does not create a missing folder.
  EXPECT_FALSE(SaveModelAs(models_, home_.File("no-such-folder/x.zvp")));
  EXPECT_FALSE(std::filesystem::exists(home_.File("no-such-folder")));
  // A file in the way of the target's folder.
  zelvor_test::WriteFile(home_.File("plain"), "keep");
  EXPECT_FALSE(SaveModelAs(models_, home_.File("plain/x.zvp")));
  EXPECT_EQ(zelvor_test::ReadFile(home_.File("plain")), "keep");
}

// A write that cannot complete (here: a file-size limit stops it half way, as a full disk would)
// leaves the old file as it was and reports failure.
TEST_F(ProfileFileTest, AWriteThatStopsHalfWayLeavesTheOldFile) {
  const auto path = home_.File("kept.zvp");
  ASSERT_TRUE(SaveModelAs(models_, path));
  const Bytes old = Read(path);
  {
    const auto lock = models_.LockModel();
    // One macro takes the file from 32832 to 49344 bytes, past the limit set below, while the old
    // file fits under it.
    models_.Working().macros.resize(1);
  }
  // Starts as true so that only the save's own answer can make the check below pass.
  bool written = true;
  {
    // Lives in its own block so that the limit covers the save alone.
    const zelvor_test::FileSizeLimit limit(40000);  // the new file needs 49344 bytes
    ASSERT_TRUE(limit.Ok());
    written = SaveModelAs(models_, path);
  }

  EXPECT_FALSE(written);
  EXPECT_EQ(Read(path), old);
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
    // No partly written file whose name contains the target's may stay behind.
    EXPECT_EQ(entry.path().filename().string().find(".kept.zvp."), std::string::npos);
  }
}

TEST_F(ProfileFileTest, ModelsThatNoFileCanHoldAreNotWritten) {
  {
    const auto lock = models_.LockModel();
    // One more than a file may hold. The save must refuse before anything appears under the
    // target's name.
    models_.Working().macros.resize(101);
  }
  EXPECT_FALSE(SaveModelAs(models_, home_.File("many.zvp")));
  EXPECT_FALSE(std::filesystem::exists(home_.File("many.zvp")));
}

}  // namespace
}  // namespace model
