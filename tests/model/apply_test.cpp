/*
 * Tests the way from edited assignments and macros to the bytes in the keyboard. A test changes
 * the working model, CommitAndApply commits it and sends it to an in-process virtual keyboard, and
 * the test compares the logged requests and the stores with what it expects. Further tests cover
 * the commit without a keyboard: text packing, header fields and the fields an assignment must
 * keep. The model and its committed copy have separate locks, taken here before they are read.
 */
#include "model/apply.hpp"

#include <gtest/gtest.h>

#include "device/result_codes.hpp"
#include "hidserv/virtual/keyboard_stores.hpp"
#include "in_process_keyboard.hpp"
#include "model/macro_image.hpp"

namespace model {
namespace {

using device::testing::InProcessKeyboard;
using hidserv::virt::FaultKind;
using hidserv::virt::Store;
using Bytes = std::vector<uint8_t>;

constexpr int kCommandWriteMacros = 10;
constexpr int kCommandWriteKeyMatrix = 8;
// The table row of the key with code 0x01E, which the matrix checks look up through PositionOf.
constexpr int kRowA = 0x1E;

// Repeats one press as often as asked, since the tests care about the length of the image and not
// about playing it. The count must fit the record's actions array.
MacroRecord NamedMacro(uint16_t id, std::u16string_view name, int actions) {
  MacroRecord m{};
  m.id = id;
  m.SetName(name);
  m.actionCount = static_cast<uint16_t>(actions);
  for (int i = 0; i < actions; ++i) m.actions[i] = {10, 0x01E, kActionPress};
  return m;
}

// Cuts one profile, 0 to 2, out of the matrix store: 126 entries of 3 bytes make 378.
Bytes Matrix(const Bytes& all, int profile) {
  return Bytes(all.begin() + profile * 378, all.begin() + (profile + 1) * 378);
}

class ApplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The facts are read from the keyboard first, and the log is then cleared so that a test sees
    // just its own requests.
    ASSERT_TRUE(ReadKeyboardFacts(kb_.Commands(), facts_).defaultMatrixRead);
    kb_.Keyboard().ClearRequestLog();
  }
  Bytes KeyboardMatrix(int profile) { return Matrix(kb_.Keyboard().Dump(Store::Matrix), profile); }
  Bytes DefaultMatrix() { return kb_.Keyboard().Dump(Store::DefaultMatrix); }
  void AddMacros(std::initializer_list<MacroRecord> macros) {
    const auto lock = models_.LockModel();
    for (const MacroRecord& m : macros) models_.Working().macros.push_back(m);
  }
  // Finds the matrix entry whose factory default is the key. Callers multiply the result by 3 to
  // index the matrix, so the key must be present; -1 would point in front of it.
  int PositionOf(KeyCode key) {
    const Bytes defaults = DefaultMatrix();
    for (int k = 0; k < 126; ++k) {
      if (KeyCodeOfDefaultEntry({defaults[k * 3], defaults[k * 3 + 1], defaults[k * 3 + 2]}) ==
          key) {
        return k;
      }
    }
    return -1;
  }

  InProcessKeyboard kb_;
  KeyboardFacts facts_;
  Models models_;
};

TEST_F(ApplyTest, AllProfilesGetTheMacrosAndTheirMatrixInOneExchange) {
  AddMacros({NamedMacro(3, u"Ab", 2)});
  SetAssignment(models_, 0, kRowA, kKindMacro, 5, 3);
  SetAssignment(models_, 2, KeyCodeToRow(kKeyRightAlt), kKindDisabled, 0, 0);

  const ApplyOutcome outcome = CommitAndApply(models_, facts_, kb_.Commands(), true);

  EXPECT_TRUE(outcome.Ok());
  EXPECT_FALSE(outcome.notice);
  std::vector<uint8_t> expected = {1, kCommandWriteMacros};
  // 378 bytes in chunks of 56 take 7 writes per profile, the last one shorter. The macro image
  // fits one chunk, hence its single command.
  expected.insert(expected.end(), 3 * 7, kCommandWriteKeyMatrix);
  expected.push_back(2);
  EXPECT_EQ(kb_.CommandsReceived(), expected);
  const Bytes macros = kb_.Keyboard().Dump(Store::Macros);
  const auto commitLock = models_.LockCommit();
  // 34 bytes: 16 + 2 + 4 for the fixed parts, 4 for the two characters of the name and 8 for two
  // actions.
  const Bytes expectedImage = BuildMacroImage(models_.Committed()->macros, 34, true);
  EXPECT_EQ(Bytes(macros.begin(), macros.begin() + 34), expectedImage);

  Bytes profile0 = DefaultMatrix();
  profile0[PositionOf(0x01E) * 3] = 5;
  profile0[PositionOf(0x01E) * 3 + 1] = 1;
  // The macro's id, 3, does not appear in the entry.
  profile0[PositionOf(0x01E) * 3 + 2] = 0;
  EXPECT_EQ(KeyboardMatrix(0), profile0);
  EXPECT_EQ(KeyboardMatrix(1), DefaultMatrix());
  Bytes profile2 = DefaultMatrix();
  // A disabled key is three zero bytes.
  std::fill_n(profile2.begin() + PositionOf(kKeyRightAlt) * 3, 3, 0);
  EXPECT_EQ(KeyboardMatrix(2), profile2);
}

TEST_F(ApplyTest, TheCurrentProfileAloneWritesOneMatrix) {
  const uint8_t profileTwo = 1;
  // Byte 10 of the information block is the active profile counted from 0, so 1 selects the
  // second.
  kb_.Keyboard().Patch(Store::Info, 10, {&profileTwo, 1});
  SetAssignment(models_, 1, kRowA, kKindFn, 0, 0);

  const ApplyOutcome outcome = CommitAndApply(models_, facts_, kb_.Commands(), false);

  ASSERT_TRUE(outcome.Ok());
  int matrixWrites = 0;
  for (const auto& request : kb_.Requests()) {
    if (request.Command() == kCommandWriteKeyMatrix) {
      ++matrixWrites;
      // The second profile takes bytes 378 to 755.
      EXPECT_GE(request.Address(), 378);
      EXPECT_LT(request.Address(), 756);
    }
  }
  EXPECT_EQ(matrixWrites, 7);
  EXPECT_EQ(KeyboardMatrix(1)[PositionOf(0x01E) * 3], 5);
  EXPECT_EQ(KeyboardMatrix(0), DefaultMatrix());
}

TEST_F(ApplyTest, NothingIsSentWhenTheActiveProfileCannotBeRead) {
  // Three lost replies use up the attempts at reading the block. Without the active profile there
  // is no target, so not even the begin command may go out.
  kb_.Keyboard().InjectFault(FaultKind::NoReply, 3);
  const ApplyOutcome outcome = CommitAndApply(models_, facts_, kb_.Commands(), false);
  EXPECT_EQ(outcome.status, ApplyStatus::NoActiveProfile);
  for (const auto& request : kb_.Requests()) EXPECT_EQ(request.Command(), 3);  // the info reads
}

TEST_F(ApplyTest, MacrosThatDoNotFitAreNotSentAtAll) {
  // The image needs 62 bytes without its name, and the capacity is 61.
  facts_.SetMacroCapacity(16 + 2 + 4 + 4 * 10 - 1);
  AddMacros({NamedMacro(1, u"Long name", 10)});
  SetAssignment(models_, 0, kRowA, kKindDisabled, 0, 0);

  const ApplyOutcome outcome = CommitAndApply(models_, facts_, kb_.Commands(), true);

  EXPECT_EQ(outcome.status, ApplyStatus::MacrosTooLong);
  EXPECT_EQ(outcome.notice, (Notice{kTextMacroTooLong, {}}));
  EXPECT_TRUE(kb_.Requests().empty());
  // The commit happened all the same.
  const auto lock = models_.LockCommit();
  EXPECT_EQ(models_.Committed()->image.tables[0][kRowA].kind, kKindDisabled);
}

TEST_F(ApplyTest, MacrosGoWithoutNamesWhenTheNamesDoNotFit) {
  const int withoutNames = 16 + 2 + 4 + 4 * 10;
  // Makes room for 79 bytes, while 62 plus 18 for nine characters would need 80.
  facts_.SetMacroCapacity(withoutNames + 17);  // the name needs 18
  AddMacros({NamedMacro(1, u"Long name", 10)});

  const ApplyOutcome outcome = CommitAndApply(models_, facts_, kb_.Commands(), true);

  EXPECT_TRUE(outcome.Ok());
  EXPECT_EQ(outcome.notice, (Notice{kTextProfileSpaceTight, {}}));
  const Bytes macros = kb_.Keyboard().Dump(Store::Macros);
  // The size in the header is that of the image without names, so the name is left out and not cut
  // short.
  EXPECT_EQ(macros[2], withoutNames);
  EXPECT_EQ(macros[6], 0);   // names flag
  EXPECT_EQ(macros[21], 0);  // name length
  EXPECT_EQ(kb_.CommandsReceived().back(), 2);
}

TEST_F(ApplyTest, AKeyboardThatRefusesAWriteFailsTheApply) {
  // Injected faults are used up in order, so the two passes must be queued before the refusals.
  kb_.Keyboard().InjectFault(FaultKind::None, 2);      // begin and the macro write pass
  kb_.Keyboard().InjectFault(FaultKind::RefuseFF, 3);  // every attempt of the first matrix chunk
  const ApplyOutcome outcome = CommitAndApply(models_, facts_, kb_.Commands(), true);
  EXPECT_EQ(outcome.status, ApplyStatus::WriteFailed);
  EXPECT_EQ(outcome.deviceResult, device::kRefusedFF);
}

TEST_F(ApplyTest, CommitPacksTheTextsAndRefreshesTheHeader) {
  SetAssignment(models_, 0, 5, kKindProgram, 0, 777, u"/usr/bin/calc");
  SetAssignment(models_, 0, 6, kKindKey, 0, 0x01E, u"ignored");
  SetAssignment(models_, 3, 7, kKindText, 0, 0, u"hi");
  AddMacros({NamedMacro(1, u"M", 0)});
  {
    const auto lock = models_.LockModel();
    // Texts count as UTF-16 with a terminator: 13 characters take 28 bytes, two take 6. The text
    // given with a plain key is dropped.
    EXPECT_EQ(models_.Working().texts.Total(), 28u + 6u);
    EXPECT_FALSE(models_.Working().texts.Text(6));
  }

  models_.Commit();

  const auto modelLock = models_.LockModel();
  const auto commitLock = models_.LockCommit();
  const CommittedModel& committed = *models_.Committed();
  EXPECT_EQ(committed.textBlock.size(), 34u);
  EXPECT_EQ(committed.textBlock[0], '/');
  EXPECT_EQ(committed.textBlock[28], 'h');
  EXPECT_EQ(committed.textBlock[33], 0);
  // Committing replaces the value with the text's offset in the block, so the 777 is gone; the
  // second text follows at 28.
  EXPECT_EQ(committed.image.tables[0][5].value, 0u);
  EXPECT_EQ(committed.image.tables[3][7].value, 28u);
  // The working model gets the offsets too, not just the committed copy.
  EXPECT_EQ(models_.Working().image.tables[3][7].value, 28u);
  EXPECT_EQ(committed.image.header[14], 1);   // macro count
  EXPECT_EQ(committed.image.header[16], 34);  // text size
  EXPECT_EQ(committed.macros.size(), 1u);
}

TEST_F(ApplyTest, SettingAnAssignmentKeepsTheMarkAndReservedWords) {
  {
    const auto lock = models_.LockModel();
    models_.Working().image.tables[1][kRowA].mark = 1;
    models_.Working().image.tables[1][kRowA].reserved = 0xABCD;
  }
  SetAssignment(models_, 1, kRowA, kKindMedia, 0, 6);
  SetAssignment(models_, 1, 600, kKindMedia, 0, 6);  // out of range: ignored
  const auto lock = models_.LockModel();
  // The mark and reserved word set above come through unchanged; kind, parameter and value are the
  // new ones.
  EXPECT_EQ(models_.Working().image.tables[1][kRowA], (KeyAssignment{kKindMedia, 0, 6, 1, 0xABCD}));
}

TEST_F(ApplyTest, ReplacingATextAdjustsTheTotal) {
  SetAssignment(models_, 0, 1, kKindText, 0, 0, u"abc");
  SetAssignment(models_, 0, 1, kKindText, 0, 0, u"");
  SetAssignment(models_, 0, 2, kKindProgram, 0, 0, u"xy");
  const auto lock = models_.LockModel();
  // The empty text that replaced "abc" still costs its 2-byte terminator, and "xy" takes 6.
  // Forgetting to subtract the old text would leave 8 bytes too many.
  EXPECT_EQ(models_.Working().texts.Total(), 2u + 6u);
  // A kind without text releases the 6 bytes of "xy".
  SetAssignment(models_, 0, 2, kKindDefault, 0, 0);
  EXPECT_EQ(models_.Working().texts.Total(), 2u);
}

TEST_F(ApplyTest, ANewModelHasTheGCodesInItsFirstTableOnly) {
  const Model m = NewModel();
  EXPECT_EQ(m.image.tables[0], ClearedKeyMatrix());
  EXPECT_EQ(m.image.tables[1], KeyMatrix{});
  EXPECT_EQ(m.image.deviceBlock, kDeviceDescription);
  EXPECT_EQ(m.image.header[0], 0x46);
  // The total is stored low byte first.
  EXPECT_EQ(m.image.header[8], 0x40);  // total 32832 = 0x8040
  EXPECT_EQ(m.image.header[9], 0x80);
  EXPECT_TRUE(m.macros.empty());
  EXPECT_EQ(m.texts.Total(), 0u);
}

}  // namespace
}  // namespace model
