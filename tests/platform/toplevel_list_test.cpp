/*
 * Plays sequences of compositor events into a ToplevelList and checks which application name it
 * reports as newly active. Small factories turn each event into a callable, so the cases read as a
 * table of looks: a loop applies the events of one look in order, then takes the change once.
 * Names and activation count only after the window's done event, and the cases vary where that
 * event falls.
 */
#include "platform/focus/toplevel_list.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace platform {
namespace {

constexpr ToplevelList::Id kA = 1, kB = 2, kC = 3;

// What the compositor tells between two looks, and what the look then gives.
struct Read {
  std::vector<std::function<void(ToplevelList&)>> events;
  // No value means there is nothing new to report. An empty string is different: a window that
  // becomes active with an empty name is still a change.
  std::optional<std::string> change;
};

// Captures by value, because the callable runs after the arguments are gone. It ends with Done, so
// the window's state counts at once.
auto Window(ToplevelList::Id id, std::string appId, bool activated) {
  return [=](ToplevelList& list) {
    list.AppId(id, appId);
    list.Activated(id, activated);
    list.Done(id);
  };
}
// Sends no Done, so a case can put other events, or a whole look, before it.
auto Activated(ToplevelList::Id id, bool activated) {
  return [=](ToplevelList& list) { list.Activated(id, activated); };
}
auto Done(ToplevelList::Id id) {
  return [=](ToplevelList& list) { list.Done(id); };
}
auto AppId(ToplevelList::Id id, std::string appId) {
  return [=](ToplevelList& list) { list.AppId(id, appId); };
}
auto Closed(ToplevelList::Id id) {
  return [=](ToplevelList& list) { list.Closed(id); };
}

TEST(ToplevelList, ReportsEachWindowThatBecomesTheActiveOneOnce) {
  const struct {
    const char* name;
    std::vector<Read> reads;
  } cases[] = {
      {"focus moves, the old window told first",
       {{{Window(kA, "one", true), Window(kB, "two", false)}, "one"},
        {{Activated(kA, false), Done(kA), Activated(kB, true), Done(kB)}, "two"}}},
      {"focus moves, the new window told first and the old one only at the next look",
       {{{Window(kA, "one", true), Window(kB, "two", false)}, "one"},
        {{Activated(kB, true), Done(kB)}, "two"},
        {{Activated(kA, false), Done(kA)}, std::nullopt}}},
      {"nothing holds before its done",
       {{{Window(kA, "one", true), Window(kB, "two", false)}, "one"},
        {{Activated(kB, true), Activated(kA, false), Done(kA)}, std::nullopt},
        {{Done(kB)}, "two"}}},
      {"the active window names another application",
       {{{Window(kA, "", true)}, ""}, {{AppId(kA, "late-name"), Done(kA)}, "late-name"}}},
      {"the active window closes, then another is activated",
       {{{Window(kA, "one", true), Window(kB, "two", false)}, "one"},
        {{Closed(kA)}, std::nullopt},
        {{Activated(kB, true), Done(kB)}, "two"}}},
      {"no window active between two focuses of the same one",
       {{{Window(kA, "one", true)}, "one"},
        {{Activated(kA, false), Done(kA)}, std::nullopt},
        {{Activated(kA, true), Done(kA)}, "one"}}},
      {"a window that is not active changes or closes",
       {{{Window(kA, "one", true), Window(kB, "two", false), Window(kC, "three", false)}, "one"},
        {{AppId(kB, "renamed"), Done(kB), Closed(kC)}, std::nullopt}}},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty list, which then lives through all its looks, since a look
    // reports only what is new after the earlier ones.
    ToplevelList list;
    for (std::size_t i = 0; i < c.reads.size(); ++i) {
      for (const auto& event : c.reads[i].events) event(list);
      EXPECT_EQ(list.TakeChange(), c.reads[i].change) << c.name << ", look " << i + 1;
    }
  }
}

TEST(ToplevelList, ListsTheOpenWindowsInOrderAndTheActiveOne) {
  ToplevelList list;
  EXPECT_EQ(list.Active(), std::nullopt);
  Window(kA, "one", false)(list);
  Window(kB, "two", true)(list);
  Window(kC, "three", false)(list);
  // No Done follows: closing alone takes the window out of the list.
  Closed(kA)(list);
  EXPECT_EQ(list.AppIds(), (std::vector<std::string>{"two", "three"}));
  EXPECT_EQ(list.Active(), "two");
}

}  // namespace
}  // namespace platform
