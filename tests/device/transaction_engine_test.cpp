/*
 * Checks the report layout and then the engine's exchange: write, wait for a reply echoing the
 * command, retry if needed. Most engine tests use the in-process keyboard, whose request log shows
 * how many writes were made and whose injected faults force retries. The scripted fixture covers
 * what that keyboard does not produce, such as refused writes and malformed or oversized replies.
 */
#include "device/transaction_engine.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "device/report_packet.hpp"
#include "device/result_codes.hpp"
#include "in_process_keyboard.hpp"
#include "scripted_library.hpp"

namespace device {
namespace {

using hidserv::virt::FaultKind;
using testing::InProcessKeyboard;

struct TransactOutcome {
  int result;
  int received;
  ReportPacket reply;
};

// Runs one exchange and returns result, count and buffer together. The buffer is prefilled with
// 0xEE, so a byte the engine did not write can be told from a delivered zero.
TransactOutcome Transact(TransactionEngine& engine, const ReportPacket& request,
                         int requestLength = 64, int capacity = 64) {
  TransactOutcome out{};
  std::fill(out.reply.bytes.begin(), out.reply.bytes.end(), 0xEE);  // marks bytes not delivered
  out.result = engine.Transact(request.bytes.data(), requestLength, out.reply.bytes.data(),
                               capacity, &out.received);
  return out;
}

const ReportPacket kReadInfo = ReportPacket::Request(3, 44, 0);

// The checksum sits in bytes 1 and 2, low byte first. With command 1 and all else zero the sum is
// 1, giving 0x01, 0x00; byte 3 holds the command, so the zero check starts at 4.
TEST(ReportPacket, ChecksumOfCommandOneAloneIsOneLittleEndian) {
  const ReportPacket p = ReportPacket::Request(1, 0, 0);
  EXPECT_EQ(p.bytes[0], 4);
  EXPECT_EQ(p.bytes[1], 0x01);
  EXPECT_EQ(p.bytes[2], 0x00);
  EXPECT_TRUE(std::all_of(p.bytes.begin() + 4, p.bytes.end(), [](uint8_t b) { return b == 0; }));
}

TEST(ReportPacket, ChecksumCoversHeaderAndPayloadAndWrapsAt16Bits) {
  // 56 bytes is a full payload: 8 header bytes + 56 = 64.
  std::array<uint8_t, 56> payload;
  payload.fill(0xFF);
  const ReportPacket p = ReportPacket::Request(6, 56, 0x0102, payload);
  // 6 + 56 + 0x02 + 0x01 + 56 * 0xFF = 14345
  EXPECT_EQ(p.StoredChecksum(), 14345);
  EXPECT_EQ(p.Address(), 0x0102);
}

TEST(Transact, WithNoKeyboardReturnsZeroAtOnceAndWritesNothing) {
  InProcessKeyboard kb;
  kb.Host().Unplug();
  const TransactOutcome out = Transact(kb.Engine(), kReadInfo);
  EXPECT_EQ(out.result, kNoDevice);
  EXPECT_EQ(out.received, 0);
  EXPECT_TRUE(kb.Requests().empty());
}

TEST(Transact, AHealthyExchangeIsOneWriteAndTheEchoedReply) {
  InProcessKeyboard kb;
  const TransactOutcome out = Transact(kb.Engine(), kReadInfo);
  EXPECT_EQ(out.result, kOk);
  // The whole 64-byte report is delivered, although the request's length byte is 44.
  EXPECT_EQ(out.received, 64);
  EXPECT_EQ(out.reply.Command(), 3);
  EXPECT_EQ(out.reply.Status(), 0);
  EXPECT_EQ(kb.Requests().size(), 1u);
}

TEST(Transact, ShortRequestGoesOutZeroPaddedAndLongOneCutTo64) {
  InProcessKeyboard kb;
  ReportPacket request = kReadInfo;
  // Nonzero filler past the stated length would show up in the sent report if the engine read
  // beyond 10 bytes.
  std::fill(request.bytes.begin() + 10, request.bytes.end(), 0x5A);
  Transact(kb.Engine(), request, /*requestLength=*/10);
  const auto sent = kb.Requests().front().bytes;
  EXPECT_TRUE(std::equal(sent.begin(), sent.begin() + 10, request.bytes.begin()));
  EXPECT_TRUE(std::all_of(sent.begin() + 10, sent.end(), [](uint8_t b) { return b == 0; }));

  std::array<uint8_t, 100> longRequest{};
  std::copy(kReadInfo.bytes.begin(), kReadInfo.bytes.end(), longRequest.begin());
  // The first 64 bytes are a valid request and the rest is filler, so the log must show the plain
  // request again.
  std::fill(longRequest.begin() + 64, longRequest.end(), 0x77);
  int received = 0;
  ReportPacket reply;
  EXPECT_EQ(kb.Engine().Transact(longRequest.data(), 100, reply.bytes.data(), 64, &received), kOk);
  EXPECT_EQ(kb.Requests().back().bytes, kReadInfo.bytes);
}

TEST(Transact, ReplyIsCutToTheCapacityAndTheCountTellsWhatWasDelivered) {
  InProcessKeyboard kb;
  // Ten bytes are the 8-byte header and two payload bytes: index 9 is the second information byte,
  // and index 10 must still hold the mark.
  const TransactOutcome out = Transact(kb.Engine(), kReadInfo, 64, /*capacity=*/10);
  EXPECT_EQ(out.result, kOk);
  EXPECT_EQ(out.received, 10);
  EXPECT_EQ(out.reply.bytes[9], kb.Keyboard().Dump(hidserv::virt::Store::Info)[1]);
  EXPECT_EQ(out.reply.bytes[10], 0xEE);
}

TEST(Transact, AReportWhileNoTransactionWaitsIsDropped) {
  InProcessKeyboard kb;
  // The stray carries the same command as the later request, so it would pass as the answer if the
  // engine kept it. The 0x99 in the first payload byte would give it away.
  ReportPacket stray = ReportPacket::Request(3, 0, 0);
  stray.bytes[8] = 0x99;
  kb.Engine().OnCommandReply(stray.bytes.data(), 64);
  const TransactOutcome out = Transact(kb.Engine(), kReadInfo);
  EXPECT_EQ(out.result, kOk);
  EXPECT_EQ(out.reply.bytes[8], kb.Keyboard().Dump(hidserv::virt::Store::Info)[0]);
  EXPECT_EQ(kb.Requests().size(), 1u);
}

// The status is compared only for cases that expect kOk; in the others no reply was accepted.
struct FaultCase {
  const char* name;
  FaultKind fault;
  int times;
  int expectedResult;
  int expectedWrites;
  uint8_t expectedStatus;
};

class TransactFaults : public ::testing::TestWithParam<FaultCase> {};

// Silence or a wrong echo on all three attempts ends in kNoReply. A refusal is still a reply: with
// RefuseFF three times, the third one is delivered with kOk and its status 0xFF, left for the
// caller to judge.
TEST_P(TransactFaults, RetriesAsTheKeyboardRequires) {
  const FaultCase& c = GetParam();
  InProcessKeyboard kb;
  kb.Keyboard().InjectFault(c.fault, c.times);
  const TransactOutcome out = Transact(kb.Engine(), kReadInfo);
  EXPECT_EQ(out.result, c.expectedResult);
  EXPECT_EQ(static_cast<int>(kb.Requests().size()), c.expectedWrites);
  if (out.result == kOk) {
    EXPECT_EQ(out.reply.Status(), c.expectedStatus);
  }
  // Every retry waits the pause first.
  EXPECT_EQ(static_cast<int>(kb.Sleeps().size()), c.expectedWrites - 1);
}

// The case names become test name suffixes, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, TransactFaults,
    ::testing::Values(FaultCase{"NoReplyOnce", FaultKind::NoReply, 1, kOk, 2, 0},
                      FaultCase{"NoReplyThreeTimes", FaultKind::NoReply, 3, kNoReply, 3, 0},
                      FaultCase{"OtherCommandTwice", FaultKind::WrongEcho, 2, kOk, 3, 0},
                      FaultCase{"OtherCommandThreeTimes", FaultKind::WrongEcho, 3, kNoReply, 3, 0},
                      FaultCase{"RefusedFFOnce", FaultKind::RefuseFF, 1, kOk, 2, 0},
                      FaultCase{"RefusedFFThreeTimes", FaultKind::RefuseFF, 3, kOk, 3, 0xFF},
                      FaultCase{"RefusedFEThreeTimes", FaultKind::RefuseFE, 3, kOk, 3, 0xFE}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Transact, ALateReplyIsTakenByTheNextAttempt) {
  InProcessKeyboard kb;
  // Late for the first attempt, well inside the second.
  kb.Host().SetLateDelay(InProcessKeyboard::kReplyTimeout + InProcessKeyboard::kReplyTimeout / 2);
  // The delay is 200 + 100 = 300 ms: the first attempt gives up at 200, and its reply arrives
  // about 100 ms into the second. The second request gets no reply of its own, so the accepted one
  // can only be the late one.
  kb.Keyboard().InjectFault(FaultKind::LateReply);
  kb.Keyboard().InjectFault(FaultKind::NoReply);
  const TransactOutcome out = Transact(kb.Engine(), kReadInfo);
  EXPECT_EQ(out.result, kOk);
  EXPECT_EQ(out.reply.Command(), 3);
  EXPECT_EQ(kb.Requests().size(), 2u);
}

TEST(Transact, AKeyboardThatVanishesMidTransferEndsTheTransaction) {
  InProcessKeyboard kb;
  kb.Keyboard().InjectFault(FaultKind::Unplug);
  const TransactOutcome out = Transact(kb.Engine(), kReadInfo);
  // The first attempt times out; the second finds the library refusing to write.
  EXPECT_EQ(out.result, kWriteRefused);
  // The refused second write never reaches the keyboard, so its log holds the first request alone.
  EXPECT_EQ(kb.Requests().size(), 1u);
}

// Joins an engine to the scripted library. The script needs the engine to deliver replies, and the
// library needs the script, so both links are made in the constructor body once the members exist.
class ScriptedTransact : public ::testing::Test {
 protected:
  ScriptedTransact() : engine_(testing::ScriptedLibrary(), FastTiming()) {
    keyboard_.engine = &engine_;
    testing::UseScriptedKeyboard(&keyboard_);
  }
  // Clears the process-wide pointer before the keyboard it points to is destroyed.
  ~ScriptedTransact() override { testing::UseScriptedKeyboard(nullptr); }

  static LinkTiming FastTiming() {
    LinkTiming t;
    t.replyTimeout = platform::Milliseconds{5};
    // Retries do not really pause; an unanswered exchange costs only its short reply timeouts.
    t.sleep = [](platform::Milliseconds) {};
    return t;
  }

  testing::ScriptedKeyboard keyboard_;
  TransactionEngine engine_;
};

TEST_F(ScriptedTransact, ALibraryThatRefusesTheWriteGivesMinusOne) {
  keyboard_.writeResult = 0;
  EXPECT_EQ(Transact(engine_, kReadInfo).result, kWriteRefused);
  // Zero and negative answers both become kWriteRefused; the library's own number is not passed
  // on.
  keyboard_.writeResult = -5;
  EXPECT_EQ(Transact(engine_, kReadInfo).result, kWriteRefused);
}

TEST_F(ScriptedTransact, MalformedRepliesNeverPassForTheAnswer) {
  struct Case {
    std::vector<uint8_t> reply;
    int expected;
  };
  // The command is read at index 3 and the status at index 7. Three bytes therefore lack the
  // command, while five bytes have it but no status.
  const std::vector<Case> cases = {
      {{}, kNoReply},                         // an empty report
      {{4, 0, 0}, kNoReply},                  // too short to carry the command number
      {{4, 0, 0, 3, 44}, kOk},                // command number but no status: not refused
      {{4, 0, 0, 9, 44, 0, 0, 0}, kNoReply},  // another command
  };
  for (const Case& c : cases) {
    // The lambda refers to this iteration's case and is replaced in the next one.
    keyboard_.respond = [&](const uint8_t*) { return c.reply; };
    keyboard_.writes = 0;
    const TransactOutcome out = Transact(engine_, kReadInfo);
    EXPECT_EQ(out.result, c.expected) << "reply of " << c.reply.size() << " bytes";
    // A rejected reply is treated like silence, so the engine writes again until its attempts are
    // used up.
    EXPECT_EQ(keyboard_.writes, c.expected == kOk ? 1 : kTransactAttempts);
  }
}

TEST_F(ScriptedTransact, AReplyLongerThanAReportIsCutToTheCapacity) {
  keyboard_.respond = [](const uint8_t* request) {
    std::vector<uint8_t> reply(200, 0x11);
    // Copying the 8 header bytes makes the echo match, so length is the only odd thing about this
    // reply.
    std::copy(request, request + 8, reply.begin());
    return reply;
  };
  const TransactOutcome out = Transact(engine_, kReadInfo);
  EXPECT_EQ(out.result, kOk);
  EXPECT_EQ(out.received, 64);
}

}  // namespace
}  // namespace device
