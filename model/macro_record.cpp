/*
 * Converts a macro record between its struct form and its 16512 bytes, and reads or sets the parts
 * whose used length varies. Encoding and decoding walk the same offsets, so a change to one needs
 * the same change in the other. Neither checks a value; Name and UsedActions apply the limits when
 * the record is read.
 */
#include "model/macro_record.hpp"

#include <algorithm>

#include "app/text_format.hpp"
#include "model/utf16_text.hpp"
#include "platform/little_endian.hpp"

namespace model {
namespace {

// The 250 name units take 2 bytes each, so the first byte after them is 500.
constexpr std::size_t kLoopCountAt = 500;
constexpr std::size_t kNewMacroAt = 502;
constexpr std::size_t kZero504At = 504;
constexpr std::size_t kIdAt = 506;
constexpr std::size_t kActionCountAt = 508;
constexpr std::size_t kZero510At = 510;
// Action i starts at 512 + 8 * i; the last one, 1999, starts at 16504 and ends exactly at 16512.
constexpr std::size_t kActionsAt = 512;
constexpr std::size_t kActionSize = 8;

}  // namespace

std::u16string_view MacroRecord::Name() const {
  // The search covers 249 units, so a field with no terminator still gives a view inside the
  // array. The view points into this record and follows later changes to the name.
  const auto end = std::find(name.begin(), name.begin() + kMaxMacroNameChars, u'\0');
  return {name.data(), static_cast<std::size_t>(end - name.begin())};
}

void MacroRecord::SetName(std::u16string_view text) {
  // Zeroing first also supplies the terminator, since the cut leaves at least one unit unwritten.
  // The text must not point into this same name, which is erased here before the copy.
  name.fill(0);
  const std::u16string_view cut = CutUtf16(text.substr(0, text.find(u'\0')), kMaxMacroNameChars);
  std::copy(cut.begin(), cut.end(), name.begin());
}

std::span<const MacroAction> MacroRecord::UsedActions() const {
  // The minimum is taken as std::size_t, so a count of 65535 gives 2000 actions.
  return std::span(actions).first(std::min<std::size_t>(actionCount, kMaxMacroActions));
}

std::u16string NumberedMacroName(std::string_view prefix, int number) {
  return Utf8ToUtf16(app::FormatText("%s%d", {prefix, number}));
}

void EncodeMacroRecord(const MacroRecord& record, std::span<uint8_t, kMacroRecordSize> out) {
  for (std::size_t i = 0; i < record.name.size(); ++i)
    platform::le::Put16(out, 2 * i, record.name[i]);
  out[kLoopCountAt] = record.loopCount;
  out[kLoopCountAt + 1] = record.zero501;
  platform::le::Put16(out, kNewMacroAt, record.newMacro);
  platform::le::Put16(out, kZero504At, record.zero504);
  platform::le::Put16(out, kIdAt, record.id);
  platform::le::Put16(out, kActionCountAt, record.actionCount);
  platform::le::Put16(out, kZero510At, record.zero510);
  for (std::size_t i = 0; i < record.actions.size(); ++i) {
    const std::size_t at = kActionsAt + i * kActionSize;
    platform::le::Put32(out, at, record.actions[i].delay);
    platform::le::Put16(out, at + 4, record.actions[i].key);
    platform::le::Put16(out, at + 6, record.actions[i].type);
  }
}

void DecodeMacroRecord(std::span<const uint8_t, kMacroRecordSize> bytes, MacroRecord& record) {
  for (std::size_t i = 0; i < record.name.size(); ++i) {
    record.name[i] = static_cast<char16_t>(platform::le::Get16(bytes, 2 * i));
  }
  record.loopCount = bytes[kLoopCountAt];
  record.zero501 = bytes[kLoopCountAt + 1];
  record.newMacro = platform::le::Get16(bytes, kNewMacroAt);
  record.zero504 = platform::le::Get16(bytes, kZero504At);
  record.id = platform::le::Get16(bytes, kIdAt);
  record.actionCount = platform::le::Get16(bytes, kActionCountAt);
  record.zero510 = platform::le::Get16(bytes, kZero510At);
  for (std::size_t i = 0; i < record.actions.size(); ++i) {
    const std::size_t at = kActionsAt + i * kActionSize;
    record.actions[i] = {platform::le::Get32(bytes, at), platform::le::Get16(bytes, at + 4),
                         platform::le::Get16(bytes, at + 6)};
  }
}

}  // namespace model
