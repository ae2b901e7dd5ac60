#include "model/profile_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <new>

#include "platform/atomic_file.hpp"
#include "platform/little_endian.hpp"

namespace model {
namespace {

constexpr uint64_t kFileSizeLimit = uint64_t{1} << 32;

// An open profile file, closed when it goes.
class ProfileReader {
 public:
  explicit ProfileReader(const std::filesystem::path& path)
      : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~ProfileReader() {
    if (fd_ >= 0) close(fd_);  // opened read-only: closing cannot lose data
  }
  ProfileReader(const ProfileReader&) = delete;
  ProfileReader& operator=(const ProfileReader&) = delete;

  // The size of a regular file that opened, or the problem.
  ProfileFileProblem Open(uint64_t& size) const {
    struct stat st {};
    if (fd_ < 0 || fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
      return ProfileFileProblem::CannotOpen;
    }
    size = static_cast<uint64_t>(st.st_size);
    if (size >= kFileSizeLimit) return ProfileFileProblem::TooLarge;
    if (size < kModelImageSize) return ProfileFileProblem::TooSmall;
    return ProfileFileProblem::None;
  }

  // Fills `bytes` from the file, starting `from` bytes into it; false when it holds fewer.
  bool Read(std::span<uint8_t> bytes, std::size_t from = 0) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n =
          pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(from + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }

 private:
  int fd_;
};

using HeaderBytes = std::array<uint8_t, kFileHeaderSize>;

// The header half of reading a profile file: the file opens, has a size a profile file can have,
// and its header, read into `bytes`, passes the restore's check.
CheckedHeader ReadCheckedHeader(const ProfileReader& file, HeaderBytes& bytes) {
  uint64_t size = 0;
  if (const ProfileFileProblem opened = file.Open(size); opened != ProfileFileProblem::None) {
    return {opened, {}};
  }
  if (!file.Read(bytes)) return {ProfileFileProblem::ReadFailed, {}};
  return CheckProfileHeader(bytes, size);
}

// The text at a record's offset in the block: UTF-16 units up to the terminator, which must lie
// inside the block.
std::optional<std::u16string> TextAt(std::span<const uint8_t> block, uint32_t value) {
  const std::size_t offset = value & ~uint32_t{1};
  std::u16string text;
  for (std::size_t at = offset; at + 2 <= block.size(); at += 2) {
    const char16_t unit = static_cast<char16_t>(platform::le::Get16(block, at));
    if (unit == 0) return text;
    text += unit;
  }
  return std::nullopt;
}

ProfileFileProblem DecodeTexts(std::span<const uint8_t> block, Model& model) {
  for (int slot = 0; slot < kTextSlotCount; ++slot) {
    const KeyAssignment& record =
        model.image.tables[slot / kKeyMatrixRecords][slot % kKeyMatrixRecords];
    if (!KindHasText(record.kind)) continue;
    std::optional<std::u16string> text = TextAt(block, record.value);
    if (!text) return ProfileFileProblem::BadText;
    model.texts.Set(slot, *text);
  }
  return ProfileFileProblem::None;
}

// The model in a file's bytes whose header has passed the check, so the bytes hold every size it
// gives. `out` is replaced only when the whole model decodes.
ProfileFileProblem DecodeBody(const ProfileHeader& header, std::span<const uint8_t> bytes,
                              Model& out) {
  auto model = std::make_unique<Model>();
  DecodeModelImage(bytes.first<kModelImageSize>(), model->image);
  model->macros.resize(header.macroCount);
  for (std::size_t i = 0; i < header.macroCount; ++i) {
    DecodeMacroRecord(
        bytes.subspan(kModelImageSize + i * kMacroRecordSize).first<kMacroRecordSize>(),
        model->macros[i]);
  }
  const auto block =
      bytes.subspan(kModelImageSize + header.macroCount * kMacroRecordSize, header.textSize);
  if (const ProfileFileProblem texts = DecodeTexts(block, *model);
      texts != ProfileFileProblem::None) {
    return texts;
  }
  out = std::move(*model);
  return ProfileFileProblem::None;
}

// The file of a model whose size is known to fit; packs its texts.
std::vector<uint8_t> EncodeWithin(Model& model, uint64_t total) {
  const std::vector<uint8_t> block = PackTexts(model);
  std::vector<uint8_t> bytes(total);
  const std::span<uint8_t> out(bytes);
  EncodeModelImage(model.image, out.first<kModelImageSize>());
  for (std::size_t i = 0; i < model.macros.size(); ++i) {
    EncodeMacroRecord(
        model.macros[i],
        out.subspan(kModelImageSize + i * kMacroRecordSize).first<kMacroRecordSize>());
  }
  std::copy(block.begin(), block.end(), out.end() - static_cast<std::ptrdiff_t>(block.size()));
  return bytes;
}

}  // namespace

ProfileFileProblem ValidateProfileFile(const std::filesystem::path& path) {
  HeaderBytes header{};
  return ReadCheckedHeader(ProfileReader(path), header).problem;
}

ProfileFileProblem DecodeProfileFile(std::span<const uint8_t> bytes, Model& out) {
  if (bytes.size() < kModelImageSize) return ProfileFileProblem::TooSmall;
  const CheckedHeader checked = CheckProfileHeader(bytes.first<kFileHeaderSize>(), bytes.size());
  if (checked.problem != ProfileFileProblem::None) return checked.problem;
  return DecodeBody(checked.header, bytes, out);
}

std::optional<std::vector<uint8_t>> EncodeProfileFile(Model& model) {
  if (model.macros.size() > kMaxMacros) return std::nullopt;
  const uint64_t total = ProfileFileSize(model.macros.size(), model.texts.Total());
  if (total >= kFileSizeLimit) return std::nullopt;
  try {
    return EncodeWithin(model, total);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

ProfileFileProblem LoadProfileFile(Models& models, const std::filesystem::path& path) {
  const ProfileReader file(path);
  HeaderBytes header{};
  const CheckedHeader checked = ReadCheckedHeader(file, header);
  if (checked.problem != ProfileFileProblem::None) return checked.problem;
  try {
    // Only what the header accounts for is read; anything after it is not part of the file.
    std::vector<uint8_t> bytes(checked.header.totalSize);
    std::copy(header.begin(), header.end(), bytes.begin());
    if (!file.Read(std::span(bytes).subspan(kFileHeaderSize), kFileHeaderSize)) {
      return ProfileFileProblem::ReadFailed;
    }
    Model loaded;
    if (const ProfileFileProblem decoded = DecodeBody(checked.header, bytes, loaded);
        decoded != ProfileFileProblem::None) {
      return decoded;
    }
    const Models::Lock lock = models.LockModel();
    models.Working() = std::move(loaded);
    return ProfileFileProblem::None;
  } catch (const std::bad_alloc&) {
    return ProfileFileProblem::NoMemory;
  }
}

std::optional<std::vector<uint8_t>> EncodeWorkingModel(Models& models) {
  const Models::Lock lock = models.LockModel();
  return EncodeProfileFile(models.Working());
}

bool SaveModelAs(Models& models, const std::filesystem::path& path) {
  const std::optional<std::vector<uint8_t>> bytes = EncodeWorkingModel(models);
  return bytes && WriteProfileFile(path, *bytes);
}

std::filesystem::path WithProfileExtension(const std::filesystem::path& chosen) {
  std::filesystem::path path = chosen;
  if (!path.has_extension()) path += ".zvp";
  return path;
}

bool WriteProfileFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  return platform::WriteFileAtomically(path, bytes);
}

}  // namespace model
