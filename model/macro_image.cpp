/*
 * Packs a macro list into the keyboard's byte image and unpacks it again. MacroImageSizes
 * measures, and BuildMacroImage lays down the header, the offset table and the macros with one
 * running offset, so both must agree on the size of every part. ReadMacroImage limits the image to
 * its usable length and follows the offset table, unpacking one macro at a time through ReadMacro.
 * EncodeMacroAction and DecodeMacroAction share one word layout and must be changed together.
 */
#include "model/macro_image.hpp"

#include <algorithm>

#include "device/command_numbers.hpp"
#include "model/device_matrix.hpp"
#include "model/device_usage.hpp"
#include "model/modifier_keys.hpp"
#include "model/utf16_text.hpp"
#include "platform/little_endian.hpp"

namespace model {
namespace {

constexpr std::size_t kHeaderSize = device::kMacroHeaderSize;  // 16
constexpr std::size_t kMagicAt = device::macro_header_offset::kMagic;
constexpr std::size_t kTotalAt = device::macro_header_offset::kTotal;
constexpr std::size_t kCountAt = device::macro_header_offset::kCount;
constexpr std::size_t kNamesFlagAt = 6;
constexpr std::size_t kMacroHeadSize = 4;  // action count, loop count, name length
constexpr std::size_t kImageActionSize = 4;
constexpr uint16_t kDelayUnitMs = 10;
// Bits 0 to 11 hold the delay, up to 4095 units or 40950 ms, which leaves room for the editor's
// limit of 40000. The type takes bits 12 to 14 and the press flag bit 15.
constexpr uint16_t kDelayMask = 0x0FFF;
constexpr int kTypeShift = 12;
constexpr uint16_t kPressBit = 0x8000;

constexpr uint8_t kMouseUsageLeft = 0xF1;
constexpr uint8_t kMouseUsageMiddle = 0xF3;
constexpr uint8_t kMouseUsageWheelUp = 0xF4;
constexpr uint8_t kMouseUsageWheelDown = 0xF5;

// Counts UTF-16 units, not characters: a surrogate pair counts as two. Each unit takes two bytes
// in the image.
std::size_t NameUnits(const MacroRecord& m) {
  return m.Name().size();
}

// A macro with 3 actions and a 5-unit name takes 4 + 12 + 10 = 26 bytes, or 16 without the name.
std::size_t MacroBytes(const MacroRecord& m, bool withNames) {
  return kMacroHeadSize + kImageActionSize * m.UsedActions().size() +
         (withNames ? 2 * NameUnits(m) : 0);
}

// The entry of a key in a macro action: type, b1, b2.
DeviceKeyEntry ActionEntryOf(KeyCode key) {
  const UsagePair usage = KeyCodeToUsage(key);
  switch (usage.page) {
    case kUsagePageKeyboard:
      // Modifiers have to be caught before the plain usage below, because they are stored as a bit
      // under a kind of their own. A zero bit means the key is no modifier.
      if (const uint8_t bit = KeyCodeToModifierBit(key)) {
        return {kEntryKeyboard, kKeyboardModifier, bit};
      }
      return {kEntryKeyboard, kKeyboardUsage, static_cast<uint8_t>(usage.usage)};
    case kUsagePageConsumer:
    case kUsagePageSystemControl:
      return UsageEntry(usage.page == kUsagePageConsumer ? kEntryConsumer : kEntrySystem,
                        usage.usage);
    case kUsagePageMouse:
      if (usage.usage >= kMouseUsageLeft && usage.usage <= kMouseUsageMiddle) {
        // The button becomes a bit: 0xF1 gives 1, 0xF2 gives 2 and 0xF3 gives 4.
        return {kEntryMouse, kMouseButton,
                static_cast<uint8_t>(1u << (usage.usage - kMouseUsageLeft))};
      }
      if (usage.usage == kMouseUsageWheelUp) return {kEntryMouse, kMouseWheel, kWheelUp};
      if (usage.usage == kMouseUsageWheelDown) return {kEntryMouse, kMouseWheel, kWheelDown};
      return {};
    // A key with no entry still yields one, so its action keeps its four bytes and the offsets
    // behind it hold.
    default:
      return {};
  }
}

// Reads from an image cut to its usable length: every access is checked against it.
class ImageReader {
 public:
  explicit ImageReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  std::size_t Size() const { return bytes_.size(); }
  bool Has(std::size_t at, std::size_t count) const {
    // Comparing with the remaining length avoids the sum at + count, which could wrap around. The
    // first test keeps the subtraction from going below zero.
    return at <= bytes_.size() && count <= bytes_.size() - at;
  }
  // Byte and Word index directly, so the caller must first have bounded the position, with Has or
  // by a computed count.
  uint8_t Byte(std::size_t at) const { return bytes_[at]; }
  uint16_t Word(std::size_t at) const { return platform::le::Get16(bytes_, at); }

 private:
  std::span<const uint8_t> bytes_;
};

// Reads macro `position` at `offset`; false when its header lies outside the image.
bool ReadMacro(const ImageReader& image, std::size_t offset, int position,
               std::string_view newMacroPrefix, MacroRecord& m) {
  if (!image.Has(offset, kMacroHeadSize)) return false;
  m.loopCount = image.Byte(offset + 2);
  // The image stores no ids, so the id comes from the macro's place in the offset table.
  m.id = static_cast<uint16_t>(position + 1);
  const std::size_t actionsAt = offset + kMacroHeadSize;
  // The header check above proves that actionsAt is within the image, so this cannot wrap. With 30
  // bytes left there is room for 7 whole actions.
  const std::size_t room = (image.Size() - actionsAt) / kImageActionSize;
  const std::size_t count =
      std::min<std::size_t>({image.Word(offset), room, static_cast<std::size_t>(kMaxMacroActions)});
  m.actionCount = static_cast<uint16_t>(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = actionsAt + i * kImageActionSize;
    m.actions[i] = DecodeMacroAction({image.Word(at), image.Byte(at + 2), image.Byte(at + 3)});
  }
  // The name follows the image's full action count, as written, even where the list was cut.
  const std::size_t nameAt = actionsAt + kImageActionSize * image.Word(offset);
  std::size_t nameUnits = image.Byte(offset + 3);
  if (nameUnits != 0) {
    // Asking for zero bytes only tests that the name starts no later than the end, which keeps the
    // subtraction valid. Halving drops an odd last byte.
    nameUnits = image.Has(nameAt, 0) ? std::min(nameUnits, (image.Size() - nameAt) / 2) : 0;
    nameUnits = std::min<std::size_t>(nameUnits, kMaxMacroNameChars);
    for (std::size_t i = 0; i < nameUnits; ++i) {
      m.name[i] = static_cast<char16_t>(image.Word(nameAt + 2 * i));
    }
  }
  // Tests the name as read, not the stored length, so a name cut down to nothing gets a numbered
  // one too.
  if (m.Name().empty()) {
    m.SetName(NumberedMacroName(newMacroPrefix, position + 1));
  }
  return true;
}

}  // namespace

MacroImageSize MacroImageSizes(std::span<const MacroRecord> macros) {
  // Both sizes start with the header and a two-byte offset per macro: 20 bytes for two macros.
  MacroImageSize size{kHeaderSize + 2 * macros.size(), kHeaderSize + 2 * macros.size()};
  for (const MacroRecord& m : macros) {
    size.withNames += MacroBytes(m, true);
    size.withoutNames += MacroBytes(m, false);
  }
  return size;
}

std::vector<uint8_t> BuildMacroImage(std::span<const MacroRecord> macros, std::size_t size,
                                     bool withNames) {
  const MacroImageSize needed = MacroImageSizes(macros);
  // Allocated for whichever is larger, so the writes below stay inside even when the requested
  // size is too small. The vector starts zeroed, which supplies the header's unused bytes and any
  // padding.
  std::vector<uint8_t> image(std::max(size, withNames ? needed.withNames : needed.withoutNames));
  platform::le::Put16(image, kMagicAt, device::kMacroMagic);
  // The header states the requested size, which is also the length of the returned image, even if
  // the macros needed more or less.
  platform::le::Put16(image, kTotalAt, static_cast<uint16_t>(size));
  platform::le::Put16(image, kCountAt, static_cast<uint16_t>(macros.size()));
  platform::le::Put16(image, kNamesFlagAt, withNames ? 1 : 0);
  std::size_t offset = kHeaderSize + 2 * macros.size();
  for (std::size_t i = 0; i < macros.size(); ++i) {
    const MacroRecord& m = macros[i];
    const auto actions = m.UsedActions();
    // Without names the view is empty, so the stored name length is 0 and no units follow.
    const std::u16string_view name = withNames ? m.Name() : std::u16string_view();
    // The offset must be recorded before the macro's parts advance it. With three macros the first
    // one starts at 16 + 6 = 22.
    platform::le::Put16(image, kHeaderSize + 2 * i, static_cast<uint16_t>(offset));
    platform::le::Put16(image, offset, static_cast<uint16_t>(actions.size()));
    image[offset + 2] = m.loopCount;
    image[offset + 3] = static_cast<uint8_t>(name.size());
    offset += kMacroHeadSize;
    for (const MacroAction& action : actions) {
      const ImageAction a = EncodeMacroAction(action);
      platform::le::Put16(image, offset, a.word);
      image[offset + 2] = a.b1;
      image[offset + 3] = a.b2;
      offset += kImageActionSize;
    }
    for (char16_t unit : name) {
      platform::le::Put16(image, offset, unit);
      offset += 2;
    }
  }
  // The buffer is at least this large, so this can only cut.
  image.resize(size);
  return image;
}

std::vector<MacroRecord> ReadMacroImage(std::span<const uint8_t> bytes,
                                        std::string_view newMacroPrefix) {
  std::vector<MacroRecord> macros;
  // The length is tested first, because reading the magic needs a whole header.
  if (bytes.size() < kHeaderSize || platform::le::Get16(bytes, kMagicAt) != device::kMacroMagic)
    return macros;
  // A stated total below 16 is raised to 16 and one beyond the data is lowered to its length. The
  // length check above keeps the clamp's limits in order.
  const ImageReader image(bytes.first(
      std::clamp<std::size_t>(platform::le::Get16(bytes, kTotalAt), kHeaderSize, bytes.size())));
  // An offset table that runs past the total gives only the offsets inside it.
  const std::size_t count = std::min<std::size_t>(
      {platform::le::Get16(bytes, kCountAt), (image.Size() - kHeaderSize) / 2, kMaxMacros});
  macros.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Starts zeroed for every macro, so nothing of the one before carries over.
    MacroRecord m{};
    const std::size_t offset = image.Word(kHeaderSize + 2 * i);
    // Ending here instead of skipping keeps the ids in step with the list: the macro at index i
    // has id i + 1.
    if (!ReadMacro(image, offset, static_cast<int>(i), newMacroPrefix, m)) break;
    macros.push_back(m);
  }
  return macros;
}

// A press with a delay of 120 ms and entry type 1 gives the word 0x8000 + 0x1000 + 12 = 0x900C.
// The division drops what is below 10 ms, so 47 ms comes back as 40.
ImageAction EncodeMacroAction(const MacroAction& action) {
  const DeviceKeyEntry entry = ActionEntryOf(action.key);
  uint16_t word = static_cast<uint16_t>((action.delay / kDelayUnitMs) & kDelayMask);
  word |= static_cast<uint16_t>((entry.type & 7) << kTypeShift);
  if (action.type != kActionRelease) word |= kPressBit;
  return {word, entry.b1, entry.b2};
}

MacroAction DecodeMacroAction(const ImageAction& a) {
  // The mask removes the press flag, which the shift leaves as bit 3: 0x900C shifted by 12 is 9,
  // and 9 & 7 gives type 1.
  const DeviceKeyEntry entry{static_cast<uint8_t>((a.word >> kTypeShift) & 7), a.b1, a.b2};
  return {static_cast<uint32_t>(a.word & kDelayMask) * kDelayUnitMs, KeyCodeOfDefaultEntry(entry),
          (a.word & kPressBit) ? kActionPress : kActionRelease};
}

}  // namespace model
