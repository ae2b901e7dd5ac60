#include "model/utf16_text.hpp"

namespace model {
namespace {

struct CaseRange {
  char16_t first;  // capitals first to last
  char16_t last;
  char16_t toSmall;  // added to a capital
};

constexpr CaseRange kCapitals[] = {
    {u'A', u'Z', 0x20},     {0x00C0, 0x00D6, 0x20},  // À to Ö
    {0x00D8, 0x00DE, 0x20},                          // Ø to Þ
    {0x0391, 0x03A1, 0x20},                          // Α to Ρ
    {0x03A3, 0x03AB, 0x20},                          // Σ to Ϋ
    {0x0400, 0x040F, 0x50},                          // Ѐ to Џ
    {0x0410, 0x042F, 0x20},                          // А to Я
};

char16_t ToSmall(char16_t unit) {
  for (const CaseRange& range : kCapitals) {
    if (unit >= range.first && unit <= range.last) {
      return static_cast<char16_t>(unit + range.toSmall);
    }
  }
  return unit;
}

}  // namespace

std::u16string_view CutUtf16(std::u16string_view text, std::size_t maxUnits) {
  if (text.size() <= maxUnits) return text;
  std::size_t cut = maxUnits;
  if (cut > 0 && text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF) --cut;
  return text.substr(0, cut);
}

bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (ToSmall(text[i]) != ToSmall(prefix[i])) return false;
  }
  return true;
}

}  // namespace model
