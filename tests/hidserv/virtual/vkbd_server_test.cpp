// The virtual keyboard as one user's processes share it: the real server program, reached
// through the socket the library uses.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "hidserv/virtual/socket_endpoint.hpp"
#include "hidserv/virtual/virtual_keyboard.hpp"
#include "recording_sink.hpp"

namespace hidserv::virt {
namespace {

using testing::ReadInfoRequest;
using testing::RecordingSink;

using namespace std::chrono_literals;
namespace fs = std::filesystem;

const fs::path kServer = fs::path(ZELVOR_DIST_DIR) / "zelvor-vkbd";

// Private runtime and data folders, and a server that ends soon after its last client.
class VkbdServer : public ::testing::Test {
 protected:
  // Runs before a test starts its server, which takes over this environment. The process id and
  // test name keep parallel runs apart, and the runtime folder is open to its owner alone, as XDG
  // asks for.
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("vkbd-test-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // An earlier run with the same process id may have left a folder, and a saved keyboard in it
    // would spoil the test.
    fs::remove_all(root_);
    fs::create_directories(root_ / "run");
    fs::permissions(root_ / "run", fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    setenv("ZELVOR_VKBD_IDLE_SECONDS", "1", 1);
  }
  void TearDown() override {
    // The endpoints are locals of the test body and already gone, so the server is idle. Its
    // folders may go only after it has ended, as it still uses them until then.
    WaitForServerToEnd();
    fs::remove_all(root_);
  }

  // The server removes its socket as it ends.
  void WaitForServerToEnd() {
    // Gives up after 100 rounds of 50 ms, about five seconds, without failing; a test that depends
    // on the end checks the socket itself.
    for (int i = 0; i < 100 && fs::exists(root_ / "run" / "zelvor-vkbd.sock"); ++i) {
      std::this_thread::sleep_for(50ms);
    }
  }

  fs::path root_;
};

TEST_F(VkbdServer, EveryClientSeesTheSameKeyboard) {
  RecordingSink a, b;
  SocketEndpoint first(kServer), second(kServer);
  ASSERT_TRUE(first.Start(&a));  // starts the server
  ASSERT_TRUE(second.Start(&b));
  EXPECT_EQ(first.DeviceCount(), 1);

  ASSERT_TRUE(first.Write(ReadInfoRequest()));
  EXPECT_EQ(a.WaitFor(1), (std::vector<std::string>{"reply 3"}));

  ASSERT_TRUE(second.Request(wire::Type::Consumer, 0x0401));
  ASSERT_TRUE(second.Request(wire::Type::Unplug));
  // Both requests came from the second client, yet the first sees their effects; 1025 is 0x0401.
  EXPECT_EQ(a.WaitFor(3), (std::vector<std::string>{"reply 3", "consumer 1025", "count 0"}));
  EXPECT_EQ(b.WaitFor(2), (std::vector<std::string>{"consumer 1025", "count 0"}));
  EXPECT_EQ(first.DeviceCount(), 0);
  EXPECT_FALSE(first.Write(ReadInfoRequest()));

  ASSERT_TRUE(second.StatusWrite(std::array<uint8_t, 2>{5, 3}) == false);  // still unplugged
  second.Request(wire::Type::Plug);
  ASSERT_TRUE(second.StatusWrite(std::array<uint8_t, 2>{5, 3}));
  // Written through one client and read through the other, so the value must come from the server.
  EXPECT_EQ(first.LedStatus(), (std::array<uint8_t, 2>{5, 3}));
}

TEST_F(VkbdServer, WhatWasWrittenIsStillThereAtTheNextStart) {
  {
    // The inner block ends this client's life, which lets the server run into its idle limit.
    SocketEndpoint client(kServer);
    ASSERT_TRUE(client.Start(nullptr));
    Report write{};
    write[0] = 4;
    write[3] = 17;  // key colours
    write[4] = 3;
    write[5] = 0x4A;  // address 842
    write[6] = 0x03;
    write[8] = 0x12;
    write[9] = 0x34;
    write[10] = 0x56;
    uint32_t sum = 0;
    // The sum runs from byte 3, after the checksum's own place. Here it is 253, so byte 1 becomes
    // 0xFD and byte 2 stays 0.
    for (std::size_t i = 3; i < 64; ++i) sum += write[i];
    write[1] = static_cast<uint8_t>(sum);
    write[2] = static_cast<uint8_t>(sum >> 8);
    ASSERT_TRUE(client.Write(write));
    std::this_thread::sleep_for(600ms);  // the server keeps changes after a short quiet time
  }
  // Without this wait the next client could reach the old process, and the colours would come from
  // its memory instead of the file.
  WaitForServerToEnd();
  ASSERT_FALSE(fs::exists(root_ / "run" / "zelvor-vkbd.sock"));
  ASSERT_TRUE(fs::exists(root_ / "data" / "zelvor-vkbd" / "keyboard.bin"));

  SocketEndpoint client(kServer);
  ASSERT_TRUE(client.Start(nullptr));
  const auto colors = client.Request(wire::Type::Dump, static_cast<int32_t>(Store::Colors));
  ASSERT_TRUE(colors);
  EXPECT_EQ(std::vector<uint8_t>(colors->payload.begin() + 842, colors->payload.begin() + 845),
            (std::vector<uint8_t>{0x12, 0x34, 0x56}));

  ASSERT_TRUE(client.Request(wire::Type::Reset));
  const auto reset = client.Request(wire::Type::Dump, static_cast<int32_t>(Store::Colors));
  // Shows that the saved colour is replaced by the factory value, not just reloaded.
  EXPECT_EQ(reset->payload[842], 0xFF);
}

TEST_F(VkbdServer, AClientOfAnotherUserIsTurnedAway) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  SocketEndpoint owner(kServer);
  ASSERT_TRUE(owner.Start(nullptr));
  // Open the way to the socket so that only the server's own check stands.
  fs::permissions(root_ / "run", fs::perms::all);
  // Connecting needs write permission on the socket as well as access to its folder.
  fs::permissions(root_ / "run" / "zelvor-vkbd.sock", fs::perms::all);
  const pid_t pid = fork();
  if (pid == 0) {
    // The group goes first, because a process that has given up root may no longer change it.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    const int fd = socket(AF_UNIX, SOCK_SEQPACKET, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, (root_ / "run" / "zelvor-vkbd.sock").c_str());
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) _exit(3);
    wire::Send(fd, wire::Type::Unplug, 1, 0);
    // The exit code tells the parent what happened: 0 hung up, 1 answered, 2 could not change
    // user, 3 could not connect. _exit skips the destructors and exit handlers copied from the
    // parent.
    _exit(wire::Receive(fd).has_value() ? 1 : 0);  // the server hangs up without an answer
  }
  int status = 0;
  // Once the child has ended, its request has been dealt with and the count below is meaningful.
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(owner.DeviceCount(), 1);  // the stranger unplugged nothing
}

}  // namespace
}  // namespace hidserv::virt
