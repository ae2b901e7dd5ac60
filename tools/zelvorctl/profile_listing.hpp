// A readable listing of a whole configuration: each profile's assignments that are not the
// default, the macros with their actions, and the texts.
#pragma once

#include <ostream>
#include <string>

#include "display_names.hpp"
#include "model/model.hpp"

namespace zelvorctl {

void ListProfileFile(std::ostream& out, const model::Model& model, const DisplayNames& names);
// The same facts as JSON.
void WriteProfileFileJson(std::ostream& out, const model::Model& model, const DisplayNames& names);

// What a record of a table is assigned, as the listing says it: "key B", "macro 2 \"Copy\"", ...
std::string DescribeAssignment(const model::Model& model, int table, int record,
                               const DisplayNames& names);

}  // namespace zelvorctl
