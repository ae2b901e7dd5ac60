// Why a profile file is refused, in English, for zelvorctl's messages.
#pragma once

#include <filesystem>
#include <string>

#include "model/profile_header.hpp"

namespace zelvorctl {

// What is wrong with the file at path, to follow its name: "is shorter than 32832 bytes",
// "cannot be opened: No such file or directory".
std::string ProblemText(model::ProfileFileProblem problem, const std::filesystem::path& path);

}  // namespace zelvorctl
