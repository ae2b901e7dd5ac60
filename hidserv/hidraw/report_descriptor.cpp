/*
 * Turns the bytes of a HID report descriptor into collections, reports and fields with bit
 * positions. A loop decodes one item at a time and hands it to Apply. Global items change state
 * that lasts, local items gather state for the next main item, and main items open or close
 * collections or add fields from both. Bit offsets are counted per report kind and id across the
 * whole descriptor. Truncated, unbalanced or oversized input gives no result instead of a partial
 * one.
 */
#include "hidserv/hidraw/report_descriptor.hpp"

#include <algorithm>
#include <map>
#include <utility>

namespace hidserv::hidraw {

namespace {

constexpr uint8_t kLongItemPrefix = 0xFE;

// Bits 2 and 3 of an item's prefix byte; the tags below are its upper four bits.
enum ItemType : uint8_t { kMainItem = 0, kGlobalItem = 1, kLocalItem = 2 };

enum MainTag : uint8_t {
  kInputTag = 0x8,
  kOutputTag = 0x9,
  kCollectionTag = 0xA,
  kFeatureTag = 0xB,
  kEndCollectionTag = 0xC,
};
enum GlobalTag : uint8_t {
  kUsagePageTag = 0x0,
  kLogicalMinimumTag = 0x1,
  kLogicalMaximumTag = 0x2,
  kReportSizeTag = 0x7,
  kReportIdTag = 0x8,
  kReportCountTag = 0x9,
  kPushTag = 0xA,
  kPopTag = 0xB,
};
enum LocalTag : uint8_t { kUsageTag = 0x0, kUsageMinimumTag = 0x1, kUsageMaximumTag = 0x2 };

constexpr uint8_t kApplicationCollection = 0x01;

// Bounds that no real device comes near; they keep a hostile descriptor from costing much.
constexpr std::size_t kMaxPushDepth = 16;
constexpr uint32_t kMaxReportSizeBits = 256;
constexpr uint32_t kMaxReportCount = 65535;
// Needed besides the two limits above: 256 bits times 65535 is 16,776,960 bits, far over these
// 131,072.
constexpr uint64_t kMaxReportBits = 16384 * 8;
constexpr std::size_t kMaxUsagesPerItem = 4096;

// The value is kept zero-extended. The size stays with it because both the sign of a limit and the
// form of a usage depend on it.
struct Item {
  uint8_t type = 0;
  uint8_t tag = 0;
  uint8_t size = 0;  // data bytes: 0, 1, 2 or 4
  uint32_t value = 0;
};

// Push and Pop save and restore this as a whole. The logical limits stay undecoded items, since
// how the maximum is read depends on the minimum.
struct GlobalState {
  uint16_t usagePage = 0;
  Item logicalMinimum;
  Item logicalMaximum;
  uint32_t reportSize = 0;
  uint32_t reportCount = 0;
  uint8_t reportId = 0;
};

// A usage as written: four data bytes carry their own page, shorter ones take the usage page in
// force when the main item is reached.
struct WrittenUsage {
  uint32_t value = 0;
  bool extended = false;

  // With page 0x07, a short usage 0x04 becomes 0x00070004; a four-byte 0x000C00E9 stays as it is,
  // whatever the page.
  uint32_t Resolve(uint16_t page) const {
    return extended ? value : (static_cast<uint32_t>(page) << 16) | (value & 0xFFFF);
  }
};

struct LocalState {
  std::vector<WrittenUsage> usages;
  std::optional<WrittenUsage> usageMinimum;
  std::optional<WrittenUsage> usageMaximum;
};

// The sign bit depends on the written size: 0xFF in one byte is -1, while 0x00FF in two bytes is
// 255. An item without data counts as 0.
int64_t SignedValue(const Item& item) {
  switch (item.size) {
    case 1:
      return static_cast<int8_t>(item.value);
    case 2:
      return static_cast<int16_t>(item.value);
    case 4:
      return static_cast<int32_t>(item.value);
    default:
      return 0;
  }
}

// Good for one descriptor only: the state starts empty, and Run moves the result out at the end.
class Parser {
 public:
  std::optional<ReportDescriptor> Run(std::span<const uint8_t> bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
      const uint8_t prefix = bytes[at];
      // Must come before the short-item decoding, which would read 0xFE as a reserved item with
      // two data bytes.
      if (prefix == kLongItemPrefix) {
        // Long items carry no report layout; step over tag and data.
        if (bytes.size() - at < 3) return std::nullopt;
        const std::size_t dataSize = bytes[at + 1];
        // The three header bytes are known to be there, so the subtraction cannot wrap; adding to
        // the position is left until the data is known to fit.
        if (bytes.size() - at - 3 < dataSize) return std::nullopt;
        at += 3 + dataSize;
        continue;
      }
      static constexpr uint8_t kSizes[4] = {0, 1, 2, 4};
      // For example, 0x75 splits into tag 7, type 1 and size code 1: a global report size with one
      // data byte. Size code 3 means four bytes, not three.
      Item item{static_cast<uint8_t>((prefix >> 2) & 3), static_cast<uint8_t>(prefix >> 4),
                kSizes[prefix & 3], 0};
      if (bytes.size() - at - 1 < item.size) return std::nullopt;
      for (uint8_t i = 0; i < item.size; ++i) {
        // Data is little-endian: the bytes 0x2C 0x01 give 0x012C, which is 300.
        item.value |= static_cast<uint32_t>(bytes[at + 1 + i]) << (8 * i);
      }
      at += 1 + item.size;
      if (!Apply(item)) return std::nullopt;
    }
    // Each opened collection must have been closed by the end.
    if (depth_ != 0) return std::nullopt;
    // AddField appends the report id once per field, so repeats are removed here.
    for (ApplicationCollection& c : result_.collections) {
      std::sort(c.reportIds.begin(), c.reportIds.end());
      c.reportIds.erase(std::unique(c.reportIds.begin(), c.reportIds.end()), c.reportIds.end());
    }
    return std::move(result_);
  }

 private:
  bool Apply(const Item& item) {
    switch (item.type) {
      case kMainItem: {
        const bool ok = Main(item);
        // Cleared after every main item, collections included, so a usage that names a collection
        // does not also attach to its first field. Main has to run first because it reads this
        // state.
        local_ = LocalState{};
        return ok;
      }
      case kGlobalItem:
        return Global(item);
      case kLocalItem:
        return Local(item);
      default:
        return true;  // reserved item type: nothing we use
    }
  }

  bool Main(const Item& item) {
    switch (item.tag) {
      case kCollectionTag:
        return OpenCollection(item);
      case kEndCollectionTag:
        if (depth_ == 0) return false;
        // Closing a nested collection leaves the top-level one current, so fields after it still
        // belong there.
        if (--depth_ == 0) current_ = -1;
        return true;
      case kInputTag:
        return AddField(ReportKind::kInput, item.value);
      case kOutputTag:
        return AddField(ReportKind::kOutput, item.value);
      case kFeatureTag:
        return AddField(ReportKind::kFeature, item.value);
      default:
        return true;
    }
  }

  bool OpenCollection(const Item& item) {
    // Only an application collection at the outermost level gets an entry. Nested ones just raise
    // the depth, and their fields go to the enclosing entry.
    if (depth_ == 0 && (item.value & 0xFF) == kApplicationCollection) {
      // The first usage names the collection: 0x00010006 splits into page 1 and usage 6. Without
      // one, the usage is 0 on the current page.
      const uint32_t usage = local_.usages.empty()
                                 ? static_cast<uint32_t>(global_.usagePage) << 16
                                 : local_.usages.front().Resolve(global_.usagePage);
      ApplicationCollection collection;
      collection.usagePage = static_cast<uint16_t>(usage >> 16);
      collection.usage = static_cast<uint16_t>(usage);
      result_.collections.push_back(std::move(collection));
      // An index stays valid when the vector grows; a pointer might not.
      current_ = static_cast<int>(result_.collections.size()) - 1;
    }
    ++depth_;
    return true;
  }

  bool AddField(ReportKind kind, uint32_t flags) {
    const uint64_t bits = static_cast<uint64_t>(global_.reportSize) * global_.reportCount;
    // A new kind and id pair starts at 0, and the report id byte is not counted. Eight 1-bit
    // fields, then 8 bits of padding, then six 8-bit fields get offsets 0, 8 and 16.
    uint64_t& length = reportBits_[{kind, global_.reportId}];
    const uint64_t offset = length;
    length += bits;
    // Checked on the running total, before the offset is narrowed to 32 bits below.
    if (length > kMaxReportBits) return false;
    if (current_ < 0) return true;  // outside any application collection: counted, not kept

    ReportField field;
    field.flags = flags;
    field.bitOffset = static_cast<uint32_t>(offset);
    field.bitSize = global_.reportSize;
    field.count = global_.reportCount;
    // Decoded first because its sign decides how the maximum is read: a one-byte maximum of 0xFF
    // is 255 with a minimum of 0, but -1 with a minimum of -2.
    field.logicalMinimum = SignedValue(global_.logicalMinimum);
    // With a minimum of 0 or more, a maximum that looks negative is meant unsigned (0xFF...).
    field.logicalMaximum = field.logicalMinimum >= 0 ? global_.logicalMaximum.value
                                                     : SignedValue(global_.logicalMaximum);
    for (const WrittenUsage& u : local_.usages)
      field.usages.push_back(u.Resolve(global_.usagePage));
    // A lone minimum or maximum is ignored.
    if (local_.usageMinimum && local_.usageMaximum) {
      field.hasUsageRange = true;
      field.usageMinimum = local_.usageMinimum->Resolve(global_.usagePage);
      field.usageMaximum = local_.usageMaximum->Resolve(global_.usagePage);
    }

    ApplicationCollection& collection = result_.collections[static_cast<std::size_t>(current_)];
    ReportLayout* layout = nullptr;
    // Fields of one report need not be adjacent, so an existing layout of the same kind and id is
    // continued.
    for (ReportLayout& r : collection.reports) {
      if (r.kind == kind && r.reportId == global_.reportId) layout = &r;
    }
    if (layout == nullptr) {
      collection.reports.push_back(ReportLayout{kind, global_.reportId, {}});
      layout = &collection.reports.back();
    }
    layout->fields.push_back(std::move(field));
    if (global_.reportId != 0) collection.reportIds.push_back(global_.reportId);
    return true;
  }

  bool Global(const Item& item) {
    switch (item.tag) {
      case kUsagePageTag:
        global_.usagePage = static_cast<uint16_t>(item.value);
        return true;
      case kLogicalMinimumTag:
        global_.logicalMinimum = item;
        return true;
      case kLogicalMaximumTag:
        global_.logicalMaximum = item;
        return true;
      case kReportSizeTag:
        global_.reportSize = item.value;
        // A value over the limit is already stored, but returning false ends the parse before a
        // field can use it.
        return item.value <= kMaxReportSizeBits;
      case kReportCountTag:
        global_.reportCount = item.value;
        return item.value <= kMaxReportCount;
      case kReportIdTag:
        // Zero is refused because id 0 stands for reports without an id throughout this parser.
        if (item.value == 0 || item.value > 0xFF) return false;
        global_.reportId = static_cast<uint8_t>(item.value);
        result_.usesReportIds = true;
        return true;
      case kPushTag:
        if (stack_.size() >= kMaxPushDepth) return false;
        // The saved copy includes the report id, so Pop can also switch back to an earlier report.
        stack_.push_back(global_);
        return true;
      case kPopTag:
        if (stack_.empty()) return false;
        global_ = stack_.back();
        stack_.pop_back();
        return true;
      default:
        return true;
    }
  }

  bool Local(const Item& item) {
    // The written size decides, not the value: a four-byte 0x00000004 means page 0, not the
    // current page.
    const WrittenUsage usage{item.value, item.size == 4};
    switch (item.tag) {
      case kUsageTag:
        if (local_.usages.size() >= kMaxUsagesPerItem) return false;
        local_.usages.push_back(usage);
        return true;
      case kUsageMinimumTag:
        local_.usageMinimum = usage;
        return true;
      case kUsageMaximumTag:
        local_.usageMaximum = usage;
        return true;
      default:
        return true;  // designators, strings, delimiters
    }
  }

  ReportDescriptor result_;
  GlobalState global_;
  std::vector<GlobalState> stack_;
  LocalState local_;
  // Counts open collections of every type, not just application ones.
  int depth_ = 0;
  int current_ = -1;  // index of the open top-level application collection
  // Kept outside the collections, so a report continued in a second collection goes on at the next
  // free bit.
  std::map<std::pair<ReportKind, uint8_t>, uint64_t> reportBits_;
};

}  // namespace

// Empty input is valid and gives a descriptor without collections.
std::optional<ReportDescriptor> ParseReportDescriptor(std::span<const uint8_t> bytes) {
  return Parser{}.Run(bytes);
}

// Pass 0 for a descriptor without report ids. The pointer refers into this collection, so it must
// not outlive it.
const ReportLayout* ApplicationCollection::FindReport(ReportKind kind, uint8_t reportId) const {
  for (const ReportLayout& r : reports) {
    if (r.kind == kind && r.reportId == reportId) return &r;
  }
  return nullptr;
}

// When several collections share a usage, the first in descriptor order is returned.
const ApplicationCollection* ReportDescriptor::FindCollection(uint16_t usagePage,
                                                              uint16_t usage) const {
  for (const ApplicationCollection& c : collections) {
    if (c.usagePage == usagePage && c.usage == usage) return &c;
  }
  return nullptr;
}

// Leads from a received input report's id to its collection. If more than one collection has
// fields in that report, the first wins.
const ApplicationCollection* ReportDescriptor::CollectionOfInputReport(uint8_t reportId) const {
  for (const ApplicationCollection& c : collections) {
    if (c.FindReport(ReportKind::kInput, reportId) != nullptr) return &c;
  }
  return nullptr;
}

}  // namespace hidserv::hidraw
