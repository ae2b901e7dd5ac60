// What the assignment dialog writes into the record it edits when the user applies: the
// assignment the shown page stands for.
#pragma once

#include <cstdint>
#include <optional>

#include "model/key_assignment.hpp"
#include "model/key_capture.hpp"

namespace model {

// What the pages hold at the moment of the apply.
struct PageState {
  // The page's kind: 2 single key, 4 macro, 7 multimedia, 8 function key; 0 for the single-key
  // page with nothing assigned, 1 for it showing the key disabled; any other kind is the one the
  // record had at opening.
  uint16_t pageKind = kKindDefault;
  SingleKeyChoice singleKey;  // see SingleKeyAssignment
  bool macrosListed = false;  // the macro list has entries
  uint16_t macroId = 0;       // of the macro chosen; 0 for none
  uint8_t loopCount = 1;
  int mediaIndex = 0;
  int functionIndex = 0;
};

struct AssignmentWrite {
  uint16_t kind = kKindDefault;
  uint16_t aux = 0;
  uint32_t value = 0;

  friend bool operator==(const AssignmentWrite&, const AssignmentWrite&) = default;
};

// The write for the record at the target row: G-key records keep their G code in aux (a macro
// assignment puts its loop count there instead); a macro page without macros is the default.
// None for the kinds the dialog has no page for (program launch, Fn, text): the record keeps its
// assignment and its text.
std::optional<AssignmentWrite> AssignmentOfPage(int targetRow, const PageState& page);

// The G code of a G-key record (256 to 273); 0 for every other record.
uint16_t GCodeOfRecord(int record);

}  // namespace model
