// What the text form's writer and reader agree on: the member names and words, and the record
// each table's records are compared with.
#pragma once

#include <string_view>

#include "model/key_assignment.hpp"
#include "model/model_image.hpp"

namespace model {

inline constexpr int kUnusedTable = kTableCount - 1;  // the fourth table, no profile's

// Words of the assignments that need no more.
inline constexpr std::string_view kWordDefault = "default";
inline constexpr std::string_view kWordDisabled = "disabled";
inline constexpr std::string_view kWordFn = "Fn";

// Members of an assignment written as an object.
inline constexpr std::string_view kMemberKey = "key";
inline constexpr std::string_view kMemberMacro = "macro";
inline constexpr std::string_view kMemberMedia = "media";
inline constexpr std::string_view kMemberFunction = "function";
inline constexpr std::string_view kMemberProgram = "program";
inline constexpr std::string_view kMemberText = "text";
inline constexpr std::string_view kMemberKind = "kind";
inline constexpr std::string_view kMemberValue = "value";
inline constexpr std::string_view kMemberAux = "aux";
inline constexpr std::string_view kMemberMark = "mark";
inline constexpr std::string_view kMemberReserved = "reserved";

// Members of a macro action.
inline constexpr std::string_view kMemberPress = "press";
inline constexpr std::string_view kMemberRelease = "release";
inline constexpr std::string_view kMemberType = "type";
inline constexpr std::string_view kMemberDelay = "delay";

inline constexpr std::string_view kRecordNumberPrefix = "record";

// A record as a cleared table holds it: the profiles' G-key records carry their G codes, every
// other record (and the whole fourth table) is zero. Only records that differ are written.
inline KeyAssignment ClearedRecord(int table, int record) {
  KeyAssignment cleared;
  if (table != kUnusedTable && record >= kFirstGKeyRecord &&
      record < kFirstGKeyRecord + kGKeySlotCount) {
    cleared.aux = GCodeOfSlot(record - kFirstGKeyRecord + 1);
  }
  return cleared;
}

}  // namespace model
