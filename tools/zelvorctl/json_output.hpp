// JSON for other programs: nlohmann's documents, two spaces an indentation level, one member or
// element a line.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

namespace zelvorctl {

// Writes the document and ends its last line. Text that is not UTF-8 is shown as U+FFFD.
inline void PrintJsonDocument(std::ostream& out, const nlohmann::ordered_json& document) {
  out << document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

}  // namespace zelvorctl
