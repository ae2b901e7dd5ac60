// The window's backup and restore in the text form: the same model and the same writes as for a
// profile file, with the configuration kept as JSON text.
#pragma once

#include <filesystem>

#include "model/keyboard_backup.hpp"

namespace model {

inline constexpr std::string_view kTextFormError = "TEXT_FORM_ERROR";

// Whether the file is to be read and written as text (its name ends in ".json").
bool IsConfigurationTextFile(const std::filesystem::path& path);

// SaveModelAs in the text form: the working model, whole or not at all. False when nothing was
// written.
bool SaveModelAsText(Models& models, const std::filesystem::path& path);

// RestoreProfileFile for a text: a text that cannot be read or is refused leaves the model as it
// was and asks for "TEXT_FORM_ERROR" (with the file, where and what) and "MAIN_PROMPT_INPORT".
// Under the model lock.
RestoreOutcome RestoreConfigurationText(Models& models, const KeyboardFacts& facts,
                                        device::CommandSet& commands,
                                        const std::filesystem::path& path);

}  // namespace model
