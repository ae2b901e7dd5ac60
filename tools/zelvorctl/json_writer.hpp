// JSON for other tools, written as it goes: objects, arrays, strings, numbers and switches,
// two spaces an indentation level, one member or element a line.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

namespace zelvorctl {

class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}
  // Ends the last line once the outermost value is closed.
  ~JsonWriter();

  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The name of the next member of the open object.
  JsonWriter& Key(std::string_view name);
  JsonWriter& String(std::string_view text);  // UTF-8
  JsonWriter& Number(int64_t number);
  JsonWriter& Bool(bool value);

  // Shorthands for a member.
  JsonWriter& Member(std::string_view name, std::string_view text) {
    return Key(name).String(text);
  }
  JsonWriter& Member(std::string_view name, const char* text) { return Key(name).String(text); }
  JsonWriter& Member(std::string_view name, int64_t number) { return Key(name).Number(number); }
  JsonWriter& Member(std::string_view name, int number) { return Key(name).Number(number); }
  JsonWriter& Member(std::string_view name, bool value) { return Key(name).Bool(value); }

 private:
  // Before a value: the comma and line break of a new element, unless it follows its key.
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);
  void NewLine();
  void Quoted(std::string_view text);

  std::ostream& out_;
  std::vector<bool> empty_;  // per open object or array: nothing in it yet
  bool afterKey_ = false;
};

}  // namespace zelvorctl
