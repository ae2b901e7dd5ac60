// Profile files (".zvp", and the working profile file "$Profile0"): the model image, the macro
// records in list order and the packed text block, as one file.
//
// Files are written whole to a temporary file beside the target and renamed over it only once
// complete and flushed, so a failed write leaves the old file as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "model/model.hpp"
#include "model/models.hpp"
#include "model/profile_header.hpp"

namespace model {

// The restore's check, the header half of LoadProfileFile: the file opens, is at least a model
// image and below 4 GiB, its header is right with its checksum, and the file holds the sizes the
// header gives.
ProfileFileProblem ValidateProfileFile(const std::filesystem::path& path);

// The model in a profile file's bytes. Refused, leaving `out` as it was, when the header fails
// the restore's check (the bytes standing for the whole file), or a program-launch or text
// record's offset lies outside the text block or its text has no terminator there.
ProfileFileProblem DecodeProfileFile(std::span<const uint8_t> bytes, Model& out);

// The bytes of a profile file of the model. Packs its texts first (their offsets go into the
// records' values) and refreshes its header. None when the model cannot be written as a profile
// file (more than 100 macros, or sizes beyond 4 GiB).
std::optional<std::vector<uint8_t>> EncodeProfileFile(Model& model);

// Reads the file once (opens it, checks its header as ValidateProfileFile does, reads and decodes
// what the header accounts for) and replaces the working model by its content, under the model
// lock. On any problem the working model stays as it was.
ProfileFileProblem LoadProfileFile(Models& models, const std::filesystem::path& path);

// The working model's file bytes (EncodeProfileFile under the model lock).
std::optional<std::vector<uint8_t>> EncodeWorkingModel(Models& models);

// Writes the working model to a file (under the model lock). False when nothing was written.
bool SaveModelAs(Models& models, const std::filesystem::path& path);

// A name chosen without an extension gets the profile files' own, ".zvp".
std::filesystem::path WithProfileExtension(const std::filesystem::path& chosen);

// Writes bytes to a profile file the way every profile file is written.
bool WriteProfileFile(const std::filesystem::path& path, std::span<const uint8_t> bytes);

}  // namespace model
