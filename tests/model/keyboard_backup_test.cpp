/*
 * Checks how a configuration travels between the model, the keyboard and a profile file. A backup
 * reads the keyboard into a file; a restore takes a file into the model and writes it to the
 * keyboard; a reload takes what the keyboard holds into the model and the working file. An
 * in-process keyboard and a temporary home let the tests compare stored bytes and files directly,
 * also after a silent keyboard, a damaged file or a failed write. The last test sends a full
 * configuration through the keyboard and back.
 */
#include "model/keyboard_backup.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "device/result_codes.hpp"
#include "hidserv/virtual/keyboard_stores.hpp"
#include "in_process_keyboard.hpp"
#include "model/key_positions.hpp"
#include "model/media_table.hpp"
#include "model/pick_list.hpp"
#include "model/profile_file.hpp"
#include "model_home.hpp"
#include "platform/little_endian.hpp"
#include "tests/support/file_size_limit.hpp"

namespace model {
namespace {

using device::testing::InProcessKeyboard;
using hidserv::virt::FaultKind;
using hidserv::virt::Store;
using Bytes = std::vector<uint8_t>;

class KeyboardBackupTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ReadKeyboardFacts(kb_.Commands(), facts_).infoRead); }
  // Gives a copy made under the lock, which is released on return, so a test can keep it and go on
  // to calls that change the model.
  Model Working() {
    const auto lock = models_.LockModel();
    return models_.Working();
  }
  Bytes Read(const std::filesystem::path& path) {
    const std::string text = zelvor_test::ReadFile(path);
    return Bytes(text.begin(), text.end());
  }

  // Declared first, so the home is built before the keyboard and the models and outlives them.
  testing::ModelHome home_;
  InProcessKeyboard kb_;
  KeyboardFacts facts_;
  Models models_;
};

TEST_F(KeyboardBackupTest, AKeyboardWithoutMacrosGivesAFileOfTheModelImageAlone) {
  // The second round zeroes the first two bytes of the macro store; a store without its marker
  // must count as one without macros, not as a failed backup.
  for (bool withMagic : {true, false}) {
    SCOPED_TRACE(withMagic);
    if (!withMagic) kb_.Keyboard().Patch(Store::Macros, 0, Bytes{0, 0});
    const auto path = home_.File("backup.zvp");
    ASSERT_EQ(BackupKeyboard(kb_.Commands(), facts_, path, 0), BackupResult::Written);
    const Bytes bytes = Read(path);
    ASSERT_EQ(bytes.size(), 32832u);
    const ProfileHeader header = ProfileHeader::Decode(std::span(bytes).first<kFileHeaderSize>());
    EXPECT_EQ(header.macroCount, 0);
    EXPECT_EQ(header.textSize, 0u);
    EXPECT_EQ(header.totalSize, 32832u);
    EXPECT_EQ(ValidateProfileFile(path), ProfileFileProblem::None);
    // A keyboard holding its factory matrices backs up as all-default tables with G codes.
    Model loaded;
    ASSERT_EQ(DecodeProfileFile(bytes, loaded), ProfileFileProblem::None);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(loaded.image.tables[p], ClearedKeyMatrix());
    // Only tables 0 to 2 belong to profiles. The fourth comes back as a plain empty matrix,
    // without the G codes of a cleared one.
    EXPECT_EQ(loaded.image.tables[3], KeyMatrix{});
    EXPECT_EQ(loaded.image.deviceBlock, kDeviceDescription);
  }
}

TEST_F(KeyboardBackupTest, AKeyboardThatDoesNotAnswerGivesNoFile) {
  // Drops the remembered active profile, so the backup cannot lean on a value learned before the
  // fault.
  kb_.Commands().ForgetActiveProfile();
  kb_.Keyboard().InjectFault(FaultKind::NoReply, 3);
  EXPECT_EQ(BackupKeyboard(kb_.Commands(), facts_, home_.File("none.zvp"), 0),
            BackupResult::KeyboardNotRead);
  EXPECT_FALSE(std::filesystem::exists(home_.File("none.zvp")));
}

TEST_F(KeyboardBackupTest, AFileThatCannotBeWrittenIsToldApartFromTheKeyboard) {
  const std::filesystem::path path = home_.File("no-such-folder") / "x.zvp";
  // Cleared first so that ENOENT can only come from the backup, which has to leave errno intact
  // for its caller to tell the reason.
  errno = 0;
  EXPECT_EQ(BackupKeyboard(kb_.Commands(), facts_, path, 0), BackupResult::FileNotWritten);
  EXPECT_EQ(errno, ENOENT);
  // A failed backup must not create the missing folder on its way.
  EXPECT_FALSE(std::filesystem::exists(path.parent_path()));
}

TEST_F(KeyboardBackupTest, RestoringAFileWritesItToEveryProfile) {
  // The working file starts out empty, so finding the restored file's bytes in it later proves
  // that the restore wrote it.
  zelvor_test::WriteFile(home_.WorkingFile(), "");
  Model m = NewModel();
  // The 5 here is the record's mark, checked in the model after the restore. The 5 in the
  // keyboard's bytes further down belongs to the Fn entry {5, 2, 0} and has nothing to do with it.
  m.image.tables[2][0x1E] = {kKindFn, 0, 0, 5, 6};
  Bytes bytes = *EncodeProfileFile(m);
  const auto path = home_.File("restore.zvp");
  ASSERT_TRUE(WriteProfileFile(path, bytes));

  const RestoreOutcome outcome = RestoreProfileFile(models_, facts_, kb_.Commands(), path);

  EXPECT_TRUE(outcome.restored);
  ASSERT_TRUE(outcome.apply);
  EXPECT_TRUE(outcome.apply->Ok());
  EXPECT_TRUE(outcome.notices.empty());
  EXPECT_EQ(Working().image.tables[2][0x1E].mark, 5u);
  EXPECT_EQ(Read(home_.WorkingFile()), bytes);
  const Bytes matrices = kb_.Keyboard().Dump(Store::Matrix);
  const Bytes defaults = kb_.Keyboard().Dump(Store::DefaultMatrix);
  // The matrix store holds three bytes for each key and 378 for each profile, so profile 2 begins
  // at 2 × 378 = 756 and the key's entry lies Led × 3 bytes into it. Profile 0, the first 378
  // bytes, must still equal the defaults.
  const std::size_t a = static_cast<std::size_t>(KeyPositionTable[0].Led) * 3;
  EXPECT_EQ(Bytes(matrices.begin() + 756 + a, matrices.begin() + 756 + a + 3), (Bytes{5, 2, 0}));
  EXPECT_EQ(Bytes(matrices.begin(), matrices.begin() + 378), defaults);
}

TEST_F(KeyboardBackupTest, ABadFileIsNotRestoredAndSaysWhy) {
  // An edit makes the model differ from a new one, so a failed restore that reset it would be
  // noticed.
  SetAssignment(models_, 0, 1, kKindDisabled, 0, 0);
  const Model before = Working();
  Model fresh = NewModel();
  Bytes damaged = *EncodeProfileFile(fresh);
  damaged[20] = 1;  // a reserved byte, without the checksum
  const auto path = home_.File("damaged.zvp");
  ASSERT_TRUE(WriteProfileFile(path, damaged));

  // Emptied so that the log shows only what the two restores send. It must stay empty: a bad file
  // is turned down before the keyboard is touched.
  kb_.Keyboard().ClearRequestLog();

  const RestoreOutcome bad = RestoreProfileFile(models_, facts_, kb_.Commands(), path);
  EXPECT_FALSE(bad.restored);
  EXPECT_EQ(bad.problem, ProfileFileProblem::BadChecksum);
  ASSERT_EQ(bad.notices.size(), 2u);
  EXPECT_EQ(NoticeText(bad.notices[0], 0), "The file \"" + path.string() + "\" is damaged.");
  EXPECT_EQ(NoticeText(bad.notices[1], 0), "Not restored.");

  // A missing file gives the closing notice alone, while a damaged one is named first.
  const RestoreOutcome missing =
      RestoreProfileFile(models_, facts_, kb_.Commands(), home_.File("missing.zvp"));
  EXPECT_EQ(missing.notices, (std::vector<Notice>{{kTextRestoreFailed, {}}}));
  EXPECT_EQ(Working(), before);
  EXPECT_TRUE(kb_.Requests().empty());
}

TEST_F(KeyboardBackupTest, ReloadingTakesTheKeyboardOrANewModel) {
  const uint8_t fn[] = {5, 2, 0};
  // Offset 378 is the start of profile 1. What is read therefore shows in tables[1] and the
  // unapplied edit in tables[0], and neither can hide the other.
  kb_.Keyboard().Patch(Store::Matrix, 378 + KeyPositionTable[0].Led * 3, fn);
  SetAssignment(models_, 0, 2, kKindDisabled, 0, 0);

  const ReloadOutcome read =
      TakeConfiguration(models_, ReadConfigurationBytes(kb_.Commands(), facts_, 0));
  EXPECT_EQ(read.source, ReloadSource::Keyboard);
  EXPECT_TRUE(read.workingFileWritten);
  EXPECT_FALSE(read.WorkingFileWriteFailed());
  EXPECT_EQ(read.workingFile, home_.WorkingFile());
  EXPECT_EQ(Working().image.tables[1][0x1E].kind, kKindFn);
  // The unapplied edit is made again on top of what was read; the working file is the keyboard's.
  EXPECT_TRUE(read.changesKept);
  EXPECT_EQ(Working().image.tables[0][2].kind, kKindDisabled);
  {
    // Takes the kept edit off again, because the working file was written without it and the two
    // are compared next.
    const auto lock = models_.LockModel();
    models_.Changes().Discard(models_.Working());
  }
  Models fromFile;
  ASSERT_EQ(LoadProfileFile(fromFile, home_.WorkingFile()), ProfileFileProblem::None);
  EXPECT_EQ(Working(), [&] {
    const auto lock = fromFile.LockModel();
    return fromFile.Working();
  }());

  // With no answer from the keyboard the outcome is a completely new model: this edit goes too,
  // and the working file keeps the bytes of the first reload.
  SetAssignment(models_, 0, 2, kKindDisabled, 0, 0);
  const Bytes kept = Read(home_.WorkingFile());
  kb_.Commands().ForgetActiveProfile();
  kb_.Keyboard().InjectFault(FaultKind::NoReply, 3);
  const ReloadOutcome unread =
      TakeConfiguration(models_, ReadConfigurationBytes(kb_.Commands(), facts_, 0));
  EXPECT_EQ(unread.source, ReloadSource::NewModel);
  // An unread keyboard does not count as a failed write, so a caller can tell the two cases apart.
  EXPECT_FALSE(unread.WorkingFileWriteFailed());
  EXPECT_EQ(Working(), NewModel());
  EXPECT_EQ(Read(home_.WorkingFile()), kept);
}

// A working file that cannot be written (here a full disk) stays as it was, and the model keeps
// what the keyboard holds: an Apply must not write an empty configuration back to it.
TEST_F(KeyboardBackupTest, AWorkingFileThatCannotBeWrittenKeepsTheKeyboardsConfiguration) {
  zelvor_test::WriteFile(home_.WorkingFile(), "old");
  const uint8_t fn[] = {5, 2, 0};
  kb_.Keyboard().Patch(Store::Matrix, KeyPositionTable[0].Led * 3, fn);

  ReloadOutcome outcome;
  {
    // The limit lasts for this block only, so the checks after it run without it.
    const zelvor_test::FileSizeLimit limit(1000);  // the file needs 32832 bytes
    ASSERT_TRUE(limit.Ok());
    outcome = TakeConfiguration(models_, ReadConfigurationBytes(kb_.Commands(), facts_, 0));
  }

  EXPECT_EQ(outcome.source, ReloadSource::Keyboard);
  EXPECT_FALSE(outcome.workingFileWritten);
  EXPECT_TRUE(outcome.WorkingFileWriteFailed());
  EXPECT_EQ(outcome.workingFile, home_.WorkingFile());
  EXPECT_EQ(zelvor_test::ReadFile(home_.WorkingFile()), "old");
  EXPECT_EQ(Working().image.tables[0][0x1E].kind, kKindFn);
  Model expected = *ReadKeyboardConfiguration(kb_.Commands(), facts_, 0);
  // The bytes themselves are not used. The call puts the expected model through the same encoding
  // that the reloaded one went through on its way to the working file, before the two are
  // compared.
  ASSERT_TRUE(EncodeProfileFile(expected));
  EXPECT_EQ(Working(), expected);
}

// Everything a keyboard can hold: every key button and all 18 G-key slots of every profile
// assigned, in every kind, and 100 macros filling most of the keyboard's 16 KiB.
using RoundTripTest = KeyboardBackupTest;

// The keys a kind-2 assignment or a macro action can name and get back from the keyboard: the
// pick list (without Break, which the keyboard knows as Pause), the mouse, media and system keys.
std::vector<KeyCode> KeysThatTravel() {
  std::vector<KeyCode> keys;
  for (int pick = 0; pick < kPickListSize; ++pick) {
    if (PickToKeyCode(pick) != 0x146) keys.push_back(PickToKeyCode(pick));
  }
  for (KeyCode k : {kKeyMouseLeft, kKeyMouseRight, kKeyMouseMiddle, kKeyRollUp, kKeyRollDown}) {
    keys.push_back(k);
  }
  return keys;
}

// Two models are needed because not everything survives the keyboard: program and text assignments
// come back as other kinds, and texts and a macro assignment's aux do not come back.
struct Expected {
  Model sent;
  Model back;  // what a backup gives for it
};

// Deals the nine kinds out in turn by n % 9 over all key buttons and G-key slots. The shift of 5
// for each profile gives a key a different kind in each: the first key has n = 0, 5 and 10, so
// default, Fn and disabled.
Expected EveryKindModel() {
  const std::vector<KeyCode> keys = KeysThatTravel();
  Expected e{NewModel(), NewModel()};
  std::vector<KeyCode> assigned;
  for (const KeyPosition& key : KeyPositionTable) assigned.push_back(key.Code);
  for (int slot = 1; slot <= 18; ++slot) assigned.push_back(GKeySlotCode(slot));
  for (int p = 0; p < 3; ++p) {
    e.sent.image.tables[p] = e.back.image.tables[p] = ClearedKeyMatrix();
    for (std::size_t i = 0; i < assigned.size(); ++i) {
      const int row = KeyCodeToRow(assigned[i]);
      KeyAssignment& sent = e.sent.image.tables[p][row];
      KeyAssignment& back = e.back.image.tables[p][row];
      const int n = static_cast<int>(i) + 5 * p;
      switch (n % 9) {
        case 0:
          sent.kind = kKindDefault;
          break;
        case 1:
          sent.kind = kKindDisabled;
          break;
        case 2: {
          KeyCode value = keys[static_cast<std::size_t>(n) % keys.size()];
          // A key set to itself would look like its default on the keyboard and come back as such,
          // so the next key in the list is taken, wrapping at the end.
          if (value == assigned[i]) value = keys[(static_cast<std::size_t>(n) + 1) % keys.size()];
          sent.kind = kKindKey, sent.value = value;
          break;
        }
        case 3:
          sent.kind = kKindProgram;
          break;  // written as the default: backs up as kind 0
        case 4:
          // The ids stay within 1 to 100, the macros made below, so no assignment names a missing
          // one: n = 4 gives 1 + 28 = 29.
          sent.kind = kKindMacro, sent.value = 1 + (n * 7) % 100, sent.aux = 9;
          break;
        case 5:
          sent.kind = kKindFn;
          break;
        case 6:
          sent.kind = kKindText;
          break;  // written as nothing: backs up as disabled
        case 7:
          sent.kind = kKindMedia, sent.value = static_cast<uint32_t>(n % kMediaCount);
          break;
        case 8:
          sent.kind = kKindFunction, sent.value = static_cast<uint32_t>(n % 11);
          break;
      }
      // Gives the backup texts to lose; the round trip ends by checking that none came back.
      if (KindHasText(sent.kind)) e.sent.texts.Set(TextSlotOf(p, row), u"text");
      back.kind = sent.kind == kKindProgram ? kKindDefault
                  : sent.kind == kKindText  ? kKindDisabled
                                            : sent.kind;
      back.value = KindHasText(sent.kind) ? 0 : sent.value;  // the dialog's loop count stays home
    }
  }
  for (int i = 0; i < 100; ++i) {
    MacroRecord m{};
    m.id = static_cast<uint16_t>(i + 1);
    // The names vary in length and hold a letter outside ASCII: i = 28 gives Macro Cé.
    m.SetName(u"Macro " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
              std::u16string(static_cast<std::size_t>(i % 3), u'é'));
    // Stays within 1 to 255, so it fits the byte and is never 0: i = 7 gives 1 + 259 % 255 = 5.
    m.loopCount = static_cast<uint8_t>(1 + (i * 37) % 255);
    // Between 20 and 34 actions each, 2675 over the 100 macros. They share the keyboard's 16 KiB
    // with the names, so raising these numbers can make the apply fail.
    m.actionCount = static_cast<uint16_t>(20 + i % 15);
    for (int a = 0; a < m.actionCount; ++a) {
      // Times are multiples of 10 from 0 to 40000: i = 1 and a = 2 give (31 + 34) × 10 = 650.
      // Presses and releases alternate.
      m.actions[a] = {static_cast<uint32_t>(((i * 31 + a * 17) % 4001) * 10),
                      keys[static_cast<std::size_t>(i * 3 + a) % keys.size()],
                      static_cast<uint16_t>(a % 2)};
    }
    e.sent.macros.push_back(m);
  }
  e.sent.macros[0].actions[0] = {40000, 0x15E, kActionPress};  // Power, a system key
  e.sent.macros[1].actions[0] = {0, 0x130, kActionRelease};    // V+, by its device usage
  // Copied only after the two special actions are in place, since macros must come back exactly as
  // sent.
  e.back.macros = e.sent.macros;
  return e;
}

TEST_F(RoundTripTest, EveryKindOfEveryKeyAndAHundredMacrosComeBackFromTheKeyboard) {
  const Expected expected = EveryKindModel();
  {
    const auto lock = models_.LockModel();
    models_.Working() = expected.sent;
  }
  const ApplyOutcome applied = CommitAndApply(models_, facts_, kb_.Commands(), true);
  ASSERT_TRUE(applied.Ok());
  ASSERT_FALSE(applied.notice);  // the names fit

  const auto path = home_.File("keyboard.zvp");
  ASSERT_EQ(BackupKeyboard(kb_.Commands(), facts_, path, 0), BackupResult::Written);
  // A separate set of models, so nothing left over from the sent configuration can pass for what
  // the keyboard gave back.
  Models restored;
  ASSERT_EQ(LoadProfileFile(restored, path), ProfileFileProblem::None);
  // Held to the end of the test because back refers into the locked model and is not a copy.
  const auto lock = restored.LockModel();
  const Model& back = restored.Working();
  for (int p = 0; p < 3; ++p) {
    for (int r = 0; r < kKeyMatrixRecords; ++r) {
      // Compared record by record, so a failure names the profile and key record that differs.
      ASSERT_EQ(back.image.tables[p][r], expected.back.image.tables[p][r])
          << "profile " << p << " record " << r;
    }
  }
  EXPECT_EQ(back.image.tables[3], KeyMatrix{});
  // Has to stop the test on a mismatch: the loop below would index past the end of a shorter list.
  ASSERT_EQ(back.macros.size(), 100u);
  for (std::size_t i = 0; i < 100; ++i) EXPECT_EQ(back.macros[i], expected.back.macros[i]) << i;
  EXPECT_EQ(back.texts.Total(), 0u);
}

}  // namespace
}  // namespace model
