/*
 * Checks how focus rules pass through the current user's registry store. One test writes rules and
 * reads them back; the other stores raw strings under the key the reader uses, to see which ones
 * it refuses. Each test makes its own temporary home first.
 */
#include "store/focus_rules.hpp"

#include <gtest/gtest.h>

#include "platform/registry_store.hpp"
#include "tests/support/temp_home.hpp"

namespace store {
namespace {

using platform::RegistryStore;

TEST(FocusRulesStore, WhatIsWrittenIsReadBackAndNothingStoredReadsAsNoRules) {
  zelvor_test::TempHome home;
  EXPECT_EQ(ReadFocusRules(), FocusRules{});
  // The second name contains '|', which also parts number and name in a stored rule, so it must
  // come back whole. A noMatch of 0 must stay distinct from none.
  const FocusRules rules{.rules = {{"steam_app_570", 1}, {"Wine|eldenring.exe", 2}, {"xterm", 0}},
                         .noMatch = 0,
                         .paused = true};
  ASSERT_TRUE(WriteFocusRules(rules));
  EXPECT_EQ(ReadFocusRules(), rules);
  // Fewer rules later: the old ones past the new count are not read.
  const FocusRules fewer{.rules = {{"firefox-esr", 2}}, .noMatch = std::nullopt, .paused = false};
  ASSERT_TRUE(WriteFocusRules(fewer));
  EXPECT_EQ(ReadFocusRules(), fewer);
}

TEST(FocusRulesStore, RulesThatCannotBeReadAreLeftOut) {
  zelvor_test::TempHome home;
  const RegistryStore settings = RegistryStore::ForCurrentUser();
  const struct {
    const char* name;
    const char* text;
  } stored[] = {{"Rule00", "6"},         {"Rule01", "2|xterm"}, {"Rule02", "4|too-high"},
                {"Rule03", "0|too-low"}, {"Rule04", "3|"},      {"Rule05", "no profile"},
                {"NoMatch", "9"},        {"Paused", "yes"}};
  for (const auto& s : stored)
    ASSERT_TRUE(settings.WriteString(kFocusRulesKeyPath, s.name, s.text));
  const FocusRules read = ReadFocusRules();
  // Stored numbers are one above those in memory, so "2|xterm" gives 1. Numbers 0 and 4, an empty
  // name and a text without a number give no rule.
  EXPECT_EQ(read.rules, (std::vector<FocusRule>{{"xterm", 1}}));
  EXPECT_EQ(read.noMatch, std::nullopt);
  EXPECT_FALSE(read.paused);
}

}  // namespace
}  // namespace store
