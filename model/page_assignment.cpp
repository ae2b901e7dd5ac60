#include "model/page_assignment.hpp"

namespace model {
namespace {

constexpr int kGKeyRecordEnd = kFirstGKeyRecord + kGKeySlotCount;

}  // namespace

std::optional<AssignmentWrite> AssignmentOfPage(int targetRow, const PageState& page) {
  AssignmentWrite write{page.pageKind, GCodeOfRecord(targetRow), 0};
  switch (page.pageKind) {
    case kKindDefault:
    case kKindDisabled:
      break;
    case kKindKey:
      write.kind = page.singleKey.kind;
      write.value = page.singleKey.value;
      break;
    case kKindMacro:
      if (!page.macrosListed) {
        write.kind = kKindDefault;
        break;
      }
      write.value = page.macroId;
      write.aux = page.loopCount;
      break;
    case kKindMedia:
      write.value = static_cast<uint32_t>(page.mediaIndex);
      break;
    case kKindFunction:
      write.value = static_cast<uint32_t>(page.functionIndex);
      break;
    default:
      return std::nullopt;
  }
  return write;
}

uint16_t GCodeOfRecord(int record) {
  if (record < kFirstGKeyRecord || record >= kGKeyRecordEnd) return 0;
  // Slots count from 1, so the first G-key record gives slot 1.
  return GCodeOfSlot(record - kFirstGKeyRecord + 1);
}

}  // namespace model
