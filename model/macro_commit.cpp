/*
 * Commits in two phases: everything that needs memory is prepared from the caller's list first,
 * then one edit under the model lock rewrites the macro assignments and swaps the list in. The
 * caller's new-macro flags decide which assignments survive, so they are cleared only after that
 * edit succeeds. The assignment lookup takes the same lock and matches ids the same way.
 */
#include "model/macro_commit.hpp"

#include <bitset>
#include <memory>
#include <new>

namespace model {
namespace {

using IdSet = std::bitset<0x10000>;

uint16_t MacroIdOf(const KeyAssignment& assignment) {
  return static_cast<uint16_t>(assignment.value & 0xFFFF);
}

// The ids whose assignments stay: those of macros that were in the model before this editing.
std::unique_ptr<IdSet> KeptIds(const std::vector<MacroRecord>& list) {
  auto kept = std::make_unique<IdSet>();
  for (const MacroRecord& m : list) {
    if (m.newMacro == 0) kept->set(m.id);
  }
  return kept;
}

}  // namespace

MacroCommitResult CommitMacroList(Models& models, std::vector<MacroRecord>& list) {
  MacroCommitResult result;
  std::vector<MacroRecord> macros;
  std::unique_ptr<IdSet> kept;
  try {
    macros = list;
    kept = KeptIds(list);
    // Room for every record of all tables, so the push_back during the edit never allocates and
    // cannot fail halfway through the tables.
    result.unassigned.reserve(kTableCount * kKeyMatrixRecords);
  } catch (const std::bad_alloc&) {
    return {};
  }
  for (MacroRecord& m : macros) m.newMacro = 0;

  const Models::Lock lock = models.LockModel();
  try {
    EditWorking(models, EditKind::Macros, 0, [&](Model& working) {
      for (int table = 0; table < kTableCount; ++table) {
        for (int record = 0; record < kKeyMatrixRecords; ++record) {
          KeyAssignment& assignment = working.image.tables[table][record];
          if (assignment.kind != kKindMacro) continue;
          const uint16_t id = MacroIdOf(assignment);
          if (id == 0) {
            // With no macro to give, an id 0 assignment stays as it is and does not count as a
            // change.
            if (list.empty()) continue;
            assignment.value = list.front().id;
          } else if (kept->test(id)) {
            // If the list holds id 3 from the model and id 5 added now, a key with 3 is left alone
            // here, while a key with 5 falls to the default below.
            continue;
          } else {
            // Only the kind changes: aux, value, mark and reserved are carried as they are.
            assignment.kind = kKindDefault;
            result.unassigned.push_back({table, record});
          }
          result.changesPending = true;
        }
      }
      // Moving hands over the prepared copy's storage, so no records are copied here.
      working.macros = std::move(macros);
    });
  } catch (const std::bad_alloc&) {
    return {};
  }
  for (MacroRecord& m : list) m.newMacro = 0;
  result.committed = true;
  return result;
}

bool MacroIsAssigned(Models& models, uint16_t id) {
  const Models::Lock lock = models.LockModel();
  for (const KeyMatrix& table : models.Working().image.tables) {
    for (const KeyAssignment& assignment : table) {
      if (assignment.kind == kKindMacro && MacroIdOf(assignment) == id) return true;
    }
  }
  return false;
}

}  // namespace model
