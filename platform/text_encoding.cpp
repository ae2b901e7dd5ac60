/*
 * Converts text files between their stored bytes and the text used in memory, and measures UTF-8
 * text in characters. DecodeText chooses the encoding by the mark, and EncodeText given that same
 * encoding puts the mark back; only UTF-16 goes through a conversion, the other two are copied
 * byte for byte. Utf8SequenceAt alone decides what is well-formed, for both Utf8ToUtf16 and
 * Utf8PrefixBytes, so the two step over bad bytes alike, one at a time.
 */
#include "platform/text_encoding.hpp"

#include "platform/little_endian.hpp"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool StartsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> mark) {
  // Checked first so that a file shorter than the mark is not read past its end.
  if (bytes.size() < mark.size()) return false;
  std::size_t i = 0;
  for (uint8_t b : mark) {
    if (bytes[i++] != b) return false;
  }
  return true;
}

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Length of the well-formed UTF-8 sequence at the start of text (with its code point), or 0 when
// the first byte does not start one: no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t Utf8SequenceAt(std::string_view text, char32_t& codePoint) {
  // The text must not be empty; both callers test that before the call.
  const auto c0 = static_cast<unsigned char>(text[0]);
  if (c0 < 0x80) {
    codePoint = c0;
    return 1;
  }
  // Lead byte: sequence length, smallest code point it may encode, payload bits.
  std::size_t length = 0;
  // The smallest value catches overlong forms: C0 AF would decode to 0x2F, which is below 0x80 and
  // belongs in a single byte.
  char32_t min = 0;
  if ((c0 & 0xE0) == 0xC0) {
    length = 2;
    min = 0x80;
    codePoint = c0 & 0x1F;
  } else if ((c0 & 0xF0) == 0xE0) {
    length = 3;
    min = 0x800;
    codePoint = c0 & 0x0F;
  } else if ((c0 & 0xF8) == 0xF0) {
    length = 4;
    min = 0x10000;
    codePoint = c0 & 0x07;
  } else {
    // A stray continuation byte or a byte from F8 up cannot lead a sequence.
    return 0;
  }
  // A sequence cut off by the end of the text is refused before the loop could read beyond it.
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!IsContinuation(c)) return 0;
    // Each step makes room for six more bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC. After a
    // failure codePoint may hold such a partial value, so callers must go by the returned length.
    codePoint = (codePoint << 6) | (c & 0x3F);
  }
  // The upper test is needed because four bytes have room for values up to 0x1FFFFF.
  if (codePoint < min || codePoint > 0x10FFFF) return 0;
  if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;
  return length;
}

// Does not check its input: the caller must pass no surrogate and nothing above U+10FFFF. 0x20AC
// takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for any input, as a sequence never gives more units than it has bytes.
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t cp = 0;
    std::size_t length = Utf8SequenceAt(text, cp);
    if (length == 0) {
      cp = kReplacement;
      // Stepping a single byte ensures progress and lets a good sequence right after the bad byte
      // still be found.
      length = 1;
    }
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      // Code points above 0xFFFF need a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose
      // upper ten bits give D83D and lower ten DE00.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
    text.remove_prefix(length);
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      // The low half has been used up with the high one and must not be seen again as unpaired.
      ++i;
    } else {
      AppendUtf8(out, (unit >= 0xD800 && unit <= 0xDFFF) ? kReplacement : unit);
    }
  }
  return out;
}

DecodedText DecodeText(std::span<const uint8_t> bytes) {
  if (StartsWith(bytes, {0xFF, 0xFE})) {
    // The mark takes one unit, and its presence guarantees two bytes, so the subtraction cannot
    // wrap. Seven bytes give 7 / 2 - 1 = 2 units.
    std::u16string units(bytes.size() / 2 - 1, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
      units[i] = static_cast<char16_t>(le::Get16(bytes, 2 + 2 * i));
    }
    return {TextEncoding::Utf16LeBom, Utf16ToUtf8(units)};
  }
  if (StartsWith(bytes, {0xEF, 0xBB, 0xBF})) {
    const auto rest = bytes.subspan(3);
    return {TextEncoding::Utf8Bom, std::string(rest.begin(), rest.end())};
  }
  return {TextEncoding::Bytes, std::string(bytes.begin(), bytes.end())};
}

std::vector<uint8_t> EncodeText(std::string_view text, TextEncoding encoding) {
  std::vector<uint8_t> out;
  if (encoding == TextEncoding::Utf16LeBom) {
    const std::u16string units = Utf8ToUtf16(text);
    out = {0xFF, 0xFE};
    out.resize(2 + 2 * units.size());
    for (std::size_t i = 0; i < units.size(); ++i) le::Put16(out, 2 + 2 * i, units[i]);
    return out;
  }
  if (encoding == TextEncoding::Utf8Bom) out.insert(out.end(), {0xEF, 0xBB, 0xBF});
  out.insert(out.end(), text.begin(), text.end());
  return out;
}

std::size_t Utf8PrefixBytes(std::string_view text, std::size_t maxChars) {
  std::size_t bytes = 0;
  for (std::size_t chars = 0; chars < maxChars && bytes < text.size(); ++chars) {
    char32_t cp = 0;
    const std::size_t length = Utf8SequenceAt(text.substr(bytes), cp);
    // With maxChars 2, a one-byte character followed by a three-byte one gives 4 bytes.
    bytes += length == 0 ? 1 : length;
  }
  return bytes;
}

}  // namespace platform
