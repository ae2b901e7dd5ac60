// zelvorctl run as a user runs it: private runtime, data and settings folders, English texts,
// and the virtual keyboard, whose server ends a second after its last client.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/run_process.hpp"

namespace zelvor_test {

class ZelvorctlFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("zelvorctl-test-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "run");
    std::filesystem::permissions(root_ / "run", std::filesystem::perms::owner_all);
  }
  void TearDown() override {
    for (int i = 0; i < 100 && std::filesystem::exists(root_ / "run" / "zelvor-vkbd.sock"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::filesystem::remove_all(root_);
  }

  // `more` adds to the environment or overrides it.
  ProcessOutcome Run(std::vector<std::string> args, std::string library = "libHidServVirtual.so",
                     const std::vector<std::pair<std::string, std::string>>& more = {}) {
    std::vector<std::pair<std::string, std::string>> env = {
        {"XDG_RUNTIME_DIR", (root_ / "run").string()},
        {"XDG_DATA_HOME", (root_ / "data").string()},
        {"XDG_CONFIG_HOME", (root_ / "config").string()},
        {"LANG", "en_US.UTF-8"},
        {"ZELVOR_VKBD_IDLE_SECONDS", "1"},
        {"ZELVOR_HIDSERV", library}};
    env.insert(env.end(), more.begin(), more.end());
    return RunProcess((std::filesystem::path(ZELVOR_DIST_DIR) / "zelvorctl").string(), args, env);
  }

  std::filesystem::path root_;
};

}  // namespace zelvor_test
