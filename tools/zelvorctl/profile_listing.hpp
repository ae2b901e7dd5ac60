// A readable listing of a whole configuration: each profile's assignments that are not the
// default, the macros with their actions, and the texts.
#pragma once

#include <ostream>

#include "display_names.hpp"
#include "model/model.hpp"

namespace zelvorctl {

void ListProfileFile(std::ostream& out, const model::Model& model, const DisplayNames& names);

}  // namespace zelvorctl
