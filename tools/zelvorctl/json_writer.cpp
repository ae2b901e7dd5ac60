/*
 * Writes JSON straight to the stream, keeping only the nesting and whether a key is waiting for
 * its value. Every key, value and opening bracket passes through BeforeValue, which places commas
 * and line breaks. The caller must pair each Begin with its End and follow each Key with one
 * value, since neither is checked.
 */
#include "json_writer.hpp"

#include <cstdio>

namespace zelvorctl {

JsonWriter::~JsonWriter() {
  out_ << '\n';
}

JsonWriter& JsonWriter::BeginObject() {
  Open('{');
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  Close('}');
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  Open('[');
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  Close(']');
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  BeforeValue();
  Quoted(name);
  out_ << ": ";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  BeforeValue();
  Quoted(text);
  return *this;
}

JsonWriter& JsonWriter::Number(int64_t number) {
  BeforeValue();
  out_ << number;
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ << (value ? "true" : "false");
  return *this;
}

void JsonWriter::BeforeValue() {
  // The value stays on its key's line; the key has already written the comma and line break.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // The outermost value has nothing before it to separate.
  if (empty_.empty()) return;
  if (!empty_.back()) out_ << ',';
  empty_.back() = false;
  NewLine();
}

void JsonWriter::Open(char bracket) {
  BeforeValue();
  out_ << bracket;
  empty_.push_back(true);
}

void JsonWriter::Close(char bracket) {
  const bool wasEmpty = empty_.back();
  empty_.pop_back();
  // The level is popped first, so the bracket lines up with its parent; an empty object stays
  // "{}".
  if (!wasEmpty) NewLine();
  out_ << bracket;
}

void JsonWriter::NewLine() {
  out_ << '\n' << std::string(2 * empty_.size(), ' ');
}

// Quotes, backslashes and control characters escaped; every other byte, UTF-8 included, as is.
void JsonWriter::Quoted(std::string_view text) {
  out_ << '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out_ << "\\\"";
        break;
      case '\\':
        out_ << "\\\\";
        break;
      case '\n':
        out_ << "\\n";
        break;
      case '\r':
        out_ << "\\r";
        break;
      case '\t':
        out_ << "\\t";
        break;
      default:
        // Bytes of 0x80 and above are negative where char is signed; the cast keeps UTF-8 from
        // being escaped as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
          out_ << escaped;
        } else {
          out_ << c;
        }
    }
  }
  out_ << '"';
}

}  // namespace zelvorctl
