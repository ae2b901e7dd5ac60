// The encodings our settings, language and skin files come in, and UTF-8 character counting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How a text file was stored, so that a rewrite keeps it that way.
enum class TextEncoding {
  Bytes,       // no byte-order mark: UTF-8 or 8-bit text, kept byte for byte
  Utf8Bom,     // UTF-8 after the mark EF BB BF
  Utf16LeBom,  // UTF-16 little-endian after the mark FF FE
};

struct DecodedText {
  TextEncoding encoding = TextEncoding::Bytes;
  std::string text;  // UTF-8, or the file's own bytes for TextEncoding::Bytes
};

// Recognises the encoding by its byte-order mark and gives the text without the mark. UTF-16 is
// converted to UTF-8; an unpaired surrogate becomes U+FFFD and an odd last byte is dropped.
DecodedText DecodeText(std::span<const uint8_t> bytes);

// The bytes of the text stored in the given encoding, mark included. For UTF-16, bytes that are
// not well-formed UTF-8 become U+FFFD.
std::vector<uint8_t> EncodeText(std::string_view text, TextEncoding encoding);

// UTF-8 and UTF-16 one to the other: bytes that are not well-formed UTF-8, and unpaired
// surrogates, become U+FFFD each.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// The length in bytes of the longest start of the text that holds at most maxChars characters.
// A well-formed UTF-8 sequence counts as one character and any other byte as one, so a cut never
// falls inside a character and 8-bit text is counted byte by byte.
std::size_t Utf8PrefixBytes(std::string_view text, std::size_t maxChars);

}  // namespace platform
