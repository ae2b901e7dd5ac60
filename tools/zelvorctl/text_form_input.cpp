/*
 * Reads a configuration text from a file or standard input, hands it to the model's parser, and
 * turns a failure into one line on standard error. ReadTextInput first gets the whole text through
 * ReadWhole, then parses it; a parse error goes out through RefuseInput, which callers can also
 * use for errors they find themselves. CapacityProblem prints nothing and only returns its
 * wording.
 */
#include "text_form_input.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "commands.hpp"
#include "model/macro_image.hpp"

namespace zelvorctl {
namespace {

constexpr std::string_view kStandardStream = "-";

std::optional<std::string> ReadWhole(const std::string& source, std::string& why) {
  if (source == kStandardStream) {
    return std::string(std::istreambuf_iterator<char>(std::cin), {});
  }
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    why = std::string("cannot be opened: ") + std::strerror(errno);
    return std::nullopt;
  }
  std::string text(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) {
    why = std::string("cannot be read: ") + std::strerror(errno);
    return std::nullopt;
  }
  return text;
}

}  // namespace

std::optional<model::TextFormReading> ReadTextInput(const std::string& source) {
  std::string why;
  const std::optional<std::string> text = ReadWhole(source, why);
  if (!text) {
    std::cerr << "zelvorctl: " << source << ": " << why << '\n';
    return std::nullopt;
  }
  model::TextFormReading reading = model::ReadConfigurationText(*text);
  // The reading carries either a model or an error, so past this check a caller can use the model
  // without testing it.
  if (!reading.model) {
    RefuseInput(source, reading.error);
    return std::nullopt;
  }
  return reading;
}

int RefuseInput(const std::string& source, const model::TextFormError& error) {
  std::cerr << "zelvorctl: " << (source == kStandardStream ? "standard input" : source) << ": "
            << error.Line() << '\n';
  return kExitUsage;
}

// Returns a sentence without its subject, for the caller to put in front. An exact fit passes:
// with room for 4096 bytes, 4096 is accepted and 4097 is reported.
std::string CapacityProblem(const model::Model& model, const model::KeyboardFacts& facts) {
  const std::size_t needed = model::MacroImageSizes(model.macros).withoutNames;
  const auto capacity = static_cast<std::size_t>(facts.MacroCapacity());
  if (needed <= capacity) return {};
  return "need " + std::to_string(needed) + " bytes of the keyboard's macro storage even without " +
         "their names; it holds " + std::to_string(capacity);
}

}  // namespace zelvorctl
