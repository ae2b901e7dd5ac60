#include "platform/ini_file.hpp"

#include <climits>
#include <mutex>

#include "platform/atomic_file.hpp"
#include "platform/whole_file.hpp"

namespace platform {
namespace {

// The result is a view into s and lives no longer than the caller's text; blanks alone give an
// empty view.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

bool IsQuoted(std::string_view s) {
  // The size test keeps a lone quote, which is its own front and back, from counting as a pair;
  // ValueOf would then subtract 2 from a size of 1.
  return s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.front() == s.back();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only A to Z change, independent of the locale, so the bytes of UTF-8 sequences must match
    // exactly.
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// What one line of the file is; name and value point into the line, trimmed.
struct LineView {
  enum class Kind { Other, Section, Entry } kind = Kind::Other;
  std::string_view name;
  std::string_view value;
};

LineView Classify(std::string_view line) {
  const std::string_view text = Trim(line);
  // Comments are ruled out before '=' is looked for, so "; a=b" is never an entry.
  if (text.empty() || text.front() == ';' || text.front() == '#') return {};
  if (text.front() == '[') {
    // Text after the bracket is ignored, so "[a] b=1" is just section a. A line that opens a
    // bracket without closing it is no entry either, even with an '=' in it.
    const auto close = text.find(']');
    if (close == std::string_view::npos) return {};
    return {LineView::Kind::Section, Trim(text.substr(1, close - 1)), {}};
  }
  // The first '=' splits the line: "a=b=c" has the name "a" and the value "b=c".
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view name = Trim(text.substr(0, equals));
  if (name.empty()) return {};
  return {LineView::Kind::Entry, name, Trim(text.substr(equals + 1))};
}

std::string ValueOf(std::string_view stored) {
  // Only one pair of quotes goes, which StoredValue counts on. The cut at a NUL comes afterwards
  // and looks only at what was inside them.
  if (IsQuoted(stored)) stored = stored.substr(1, stored.size() - 2);
  return std::string(stored.substr(0, stored.find('\0')));
}

std::string CutToBuffer(std::string_view value, std::size_t bufferSize) {
  // Without this, bufferSize - 1 would wrap to a huge count and nothing would be cut.
  if (bufferSize == 0) return {};
  return std::string(value.substr(0, Utf8PrefixBytes(value, bufferSize - 1)));
}

bool HasLineBreakOrNul(std::string_view s) {
  // The explicit length of 3 is needed because a view made from the bare literal would end before
  // the NUL.
  return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos;
}

bool IsStorableSection(std::string_view section) {
  return !section.empty() && !HasLineBreakOrNul(section) && section.find(']') == section.npos;
}

// Expects a trimmed key, as Set passes it: with a blank in front, a leading '[' or ';' would slip
// past the tests of the first character.
bool IsStorableKey(std::string_view key) {
  return !key.empty() && !HasLineBreakOrNul(key) && key.find('=') == key.npos &&
         key.front() != '[' && key.front() != ';' && key.front() != '#';
}

// The value as it goes into the file, quoted when reading would otherwise change it.
std::string StoredValue(std::string_view value) {
  // A value already in quotes gets a second pair, since reading strips one: "x" is stored as ""x""
  // and comes back as "x".
  if (Trim(value) != value || IsQuoted(value)) return "\"" + std::string(value) + "\"";
  return std::string(value);
}

// Every line is ended by CR, LF or CR LF. Scanned a character at a time: find_first_of with a set
// of two searches the set once per character, a quarter of every lookup's time.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    lines.push_back(text.substr(start, end - start));
    if (end == text.size()) break;
    start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

// Calls visit(line index, key name) for each entry of every section named `section`, in file
// order, until visit returns true. Lines are strings or views of them.
template <typename Lines, typename Visit>
void ForEachEntry(const Lines& lines, std::string_view section, Visit&& visit) {
  section = Trim(section);
  // Entries before the first header are passed over, and each later header sets this anew, so a
  // second section of the same name is visited too.
  bool inSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LineView view = Classify(lines[i]);
    if (view.kind == LineView::Kind::Section) {
      inSection = EqualsIgnoringCase(view.name, section);
    } else if (inSection && view.kind == LineView::Kind::Entry && visit(i, view.name)) {
      return;
    }
  }
}

template <typename Lines>
std::optional<std::size_t> FindLine(const Lines& lines, std::string_view section,
                                    std::string_view key) {
  // Because the search covers repeated sections, a key absent from the first [A] is still found in
  // a later [A].
  key = Trim(key);
  std::optional<std::size_t> found;
  ForEachEntry(lines, section, [&](std::size_t i, std::string_view name) {
    if (!EqualsIgnoringCase(name, key)) return false;
    found = i;
    return true;
  });
  return found;
}

template <typename Lines>
std::optional<std::string> FindValue(const Lines& lines, std::string_view section,
                                     std::string_view key) {
  const auto line = FindLine(lines, section, key);
  if (!line) return std::nullopt;
  // ValueOf copies, so the result does not depend on the lines staying alive.
  return ValueOf(Classify(lines[*line]).value);
}

std::optional<std::size_t> FindSection(const std::vector<std::string>& lines,
                                       std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const LineView view = Classify(lines[i]);
    if (view.kind == LineView::Kind::Section && EqualsIgnoringCase(view.name, section)) return i;
  }
  return std::nullopt;
}

// One lookup in a file without building an editable copy of it; none when the file, the section
// or the key is missing or the file cannot be read.
std::optional<std::string> FindInFile(const std::filesystem::path& file, std::string_view section,
                                      std::string_view key) {
  const auto bytes = ReadWholeFile(file);
  if (!bytes) return std::nullopt;
  // SplitLines returns views of this text, so it is held in a local until the search is done.
  const DecodedText decoded = DecodeText(*bytes);
  return FindValue(SplitLines(decoded.text), section, key);
}

// Where IniValues keeps the value of section/key: names never hold a line break.
std::string IndexKey(std::string_view section, std::string_view key) {
  std::string index;
  index.reserve(section.size() + key.size() + 1);
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
  for (char c : Trim(section)) index += lower(c);
  index += '\n';
  for (char c : Trim(key)) index += lower(c);
  return index;
}

// Writes of one process never interleave their read-modify-write of a file.
std::mutex& WriteMutex() {
  // One mutex serves all files, so writes to different files also wait for each other.
  static std::mutex mutex;
  return mutex;
}

}  // namespace

int ParseIniInt(std::string_view text) {
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string_view::npos) return 0;
  const bool negative = text[i] == '-';
  // Digits must follow the sign directly: "-5" gives -5 but "- 5" gives 0.
  if (text[i] == '-' || text[i] == '+') ++i;
  long long magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Growth stops once the magnitude passes 2147483648, so it stays below 21474836490 and long
    // long cannot overflow however many digits follow. The remaining digits are only skipped, as
    // the result will be clamped anyway.
    if (magnitude <= static_cast<long long>(INT_MAX) + 1)
      magnitude = magnitude * 10 + (text[i] - '0');
  }
  if (negative)
    return magnitude > static_cast<long long>(INT_MAX) ? INT_MIN : static_cast<int>(-magnitude);
  return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

std::string ReadIniString(const std::filesystem::path& file, std::string_view section,
                          std::string_view key, std::string_view defaultValue,
                          std::size_t bufferSize) {
  const auto value = FindInFile(file, section, key);
  return CutToBuffer(value ? std::string_view(*value) : defaultValue, bufferSize);
}

int ReadIniInt(const std::filesystem::path& file, std::string_view section, std::string_view key,
               int defaultValue) {
  const auto value = FindInFile(file, section, key);
  // The default stands in for a missing key only; a key that is present but has no digits gives 0.
  return value ? ParseIniInt(*value) : defaultValue;
}

std::vector<std::string> ReadIniKeys(const std::filesystem::path& file, std::string_view section) {
  const auto ini = IniFile::Load(file);
  return ini ? ini->Keys(section) : std::vector<std::string>{};
}

bool WriteIniString(const std::filesystem::path& file, std::string_view section,
                    std::string_view key, std::string_view value) {
  // The lock must cover load to save: if two writers loaded the same state, the later save would
  // drop the earlier one's key.
  std::lock_guard lock(WriteMutex());
  auto ini = IniFile::Load(file);
  return ini && ini->Set(section, key, value) && ini->Save(file);
}

IniFile IniFile::Parse(std::span<const uint8_t> bytes) {
  DecodedText decoded = DecodeText(bytes);
  IniFile ini;
  ini.encoding_ = decoded.encoding;
  for (std::string_view line : SplitLines(decoded.text)) ini.lines_.emplace_back(line);
  return ini;
}

std::optional<IniFile> IniFile::Load(const std::filesystem::path& file) {
  const auto bytes = ReadWholeFile(file);
  if (!bytes) return std::nullopt;
  return Parse(*bytes);
}

std::optional<std::string> IniFile::Find(std::string_view section, std::string_view key) const {
  return FindValue(lines_, section, key);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue, std::size_t bufferSize) const {
  const auto value = Find(section, key);
  return CutToBuffer(value ? std::string_view(*value) : defaultValue, bufferSize);
}

int IniFile::ReadInt(std::string_view section, std::string_view key, int defaultValue) const {
  const auto value = Find(section, key);
  return value ? ParseIniInt(*value) : defaultValue;
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  // The visitor always returns false, so the walk goes through every section of this name. Entries
  // x, Y and X give x and Y.
  ForEachEntry(lines_, section, [&keys](std::size_t, std::string_view name) {
    for (const auto& known : keys) {
      if (EqualsIgnoringCase(known, name)) return false;
    }
    keys.emplace_back(name);
    return false;
  });
  return keys;
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  section = Trim(section);
  key = Trim(key);
  // Every check comes before the first change to lines_, so a refused call leaves the document as
  // it was. The value is not trimmed, since StoredValue preserves its outer blanks.
  if (!IsStorableSection(section) || !IsStorableKey(key) || HasLineBreakOrNul(value)) return false;

  if (const auto line = FindLine(lines_, section, key)) {
    // Keep the key as it is spelt in the file.
    lines_[*line] = std::string(Classify(lines_[*line]).name) + "=" + StoredValue(value);
    return true;
  }
  std::string entry = std::string(key) + "=" + StoredValue(value);
  const auto header = FindSection(lines_, section);
  if (!header) {
    // A blank line sets the new section apart, unless the file is empty or already ends in one.
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(std::move(entry));
    return true;
  }
  // After the section's last entry, so that blank lines and comments before the next section stay
  // where they are.
  std::size_t insertAt = *header + 1;
  // With the header at 3, an entry at 4, a comment at 5 and the next header at 7, the new line
  // goes in at 5. A section without entries gets it right below its header.
  for (std::size_t i = *header + 1; i < lines_.size(); ++i) {
    const LineView view = Classify(lines_[i]);
    if (view.kind == LineView::Kind::Section) break;
    if (view.kind == LineView::Kind::Entry) insertAt = i + 1;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(entry));
  return true;
}

std::vector<uint8_t> IniFile::Serialize() const {
  std::string text;
  for (const auto& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return EncodeText(text, encoding_);
}

bool IniFile::Save(const std::filesystem::path& file) const {
  return WriteFileAtomically(file, Serialize());
}

IniValues IniValues::Parse(std::span<const uint8_t> bytes) {
  const DecodedText decoded = DecodeText(bytes);
  IniValues ini;
  std::optional<std::string_view> section;  // keys before the first section belong to none
  for (std::string_view line : SplitLines(decoded.text)) {
    const LineView view = Classify(line);
    if (view.kind == LineView::Kind::Section) {
      section = view.name;
    } else if (view.kind == LineView::Kind::Entry && section) {
      ini.values_.try_emplace(IndexKey(*section, view.name), ValueOf(view.value));
    }
  }
  return ini;
}

std::optional<IniValues> IniValues::Load(const std::filesystem::path& file) {
  const auto bytes = ReadWholeFile(file);
  if (!bytes) return std::nullopt;
  return Parse(*bytes);
}

std::string IniValues::ReadString(std::string_view section, std::string_view key,
                                  std::string_view defaultValue, std::size_t bufferSize) const {
  const auto found = values_.find(IndexKey(section, key));
  return CutToBuffer(found != values_.end() ? std::string_view(found->second) : defaultValue,
                     bufferSize);
}

}  // namespace platform
