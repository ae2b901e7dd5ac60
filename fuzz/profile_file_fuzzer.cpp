// Profile files come from anywhere the user keeps them: whatever their bytes, validating and
// loading one must read nothing outside the file, and a file refused must leave the model as it
// was.
//
// Each input is tried twice: as a whole file, and as a compact description that reaches past the
// 32832-byte image quickly: a header, then a count and that many (record, kind, value) triples
// placed into the image's tables, then whatever follows the image (macros, text block).
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/models.hpp"
#include "model/profile_file.hpp"
#include "platform/little_endian.hpp"

namespace {

constexpr std::size_t kTripleSize = 7;  // record (2), kind (1), value (4)

void Check(bool condition) {
  if (!condition) std::abort();
}

std::vector<uint8_t> Expand(const uint8_t* data, std::size_t size) {
  std::vector<uint8_t> file(model::kModelImageSize);
  std::size_t at = 0;
  for (; at < model::kFileHeaderSize && at < size; ++at) file[at] = data[at];
  const std::size_t triples = at < size ? data[at++] : 0;
  for (std::size_t i = 0; i < triples && size - at >= kTripleSize; ++i, at += kTripleSize) {
    const std::size_t record = platform::le::Get16({data + at, 2}, 0) % model::kKeyRecordCount;
    const std::size_t offset = 64 + record * model::kKeyAssignmentSize;
    file[offset] = data[at + 2];
    for (std::size_t b = 0; b < 4; ++b) file[offset + 4 + b] = data[at + 3 + b];
  }
  file.insert(file.end(), data + at, data + size);
  // A header that passes its checksum, so that the rest of the header and the body get tried.
  file[model::kFileHeaderSize - 1] =
      model::HeaderChecksum(std::span(file).first<model::kFileHeaderSize>());
  return file;
}

// The bytes as a file that never touches the disk.
class MemoryFile {
 public:
  explicit MemoryFile(const std::vector<uint8_t>& bytes) : fd_(memfd_create("profile", 0)) {
    Check(fd_ >= 0);
    Check(write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
  }
  ~MemoryFile() { close(fd_); }
  std::string Path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  int fd_;
};

void Try(model::Models& models, const std::vector<uint8_t>& bytes) {
  const MemoryFile file(bytes);
  model::NewModel(models);
  const model::ProfileFileProblem problem = model::LoadProfileFile(models, file.Path());
  const auto lock = models.LockModel();
  if (problem != model::ProfileFileProblem::None) {
    Check(models.Working() == model::NewModel());
    return;
  }
  // What loads saves again, and the saved bytes load to the same model.
  model::Model saved = models.Working();
  const auto again = model::EncodeProfileFile(saved);
  Check(again.has_value());
  model::Model reloaded;
  Check(model::DecodeProfileFile(*again, reloaded) == model::ProfileFileProblem::None);
  Check(reloaded == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static model::Models models;
  Try(models, std::vector<uint8_t>(data, data + size));
  Try(models, Expand(data, size));
  return 0;
}
