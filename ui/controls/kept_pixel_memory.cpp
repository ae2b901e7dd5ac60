#include "ui/controls/kept_pixel_memory.hpp"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>

namespace ui {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kBlockSize = std::size_t{16} << 20;
constexpr std::size_t kAlignment = 64;

std::size_t RoundUp(std::size_t value, std::size_t step) {
  return (value + step - 1) / step * step;
}

// One block after another; a request that does not fit the rest of a block starts a new one.
class PixelBlocks {
 public:
  unsigned char* Take(std::size_t bytes) {
    bytes = RoundUp(bytes, kAlignment);
    std::lock_guard lock(mutex_);
    if (bytes > left_ && !NewBlock(bytes)) return nullptr;
    unsigned char* taken = next_;
    next_ += bytes;
    left_ -= bytes;
    return taken;
  }

 private:
  // Aligned to a huge page, so that the block is made of whole ones. Huge pages are a request:
  // where the system has none (or none to spare) the block is ordinary memory.
  bool NewBlock(std::size_t bytes) {
    const std::size_t size = RoundUp(bytes > kBlockSize ? bytes : kBlockSize, kHugePage);
    void* mapped =
        mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return false;
    const auto start = RoundUp(reinterpret_cast<std::uintptr_t>(mapped), kHugePage);
    next_ = reinterpret_cast<unsigned char*>(start);
    left_ = size;
    // Only advice: without it the memory is still there, in small pages.
    (void)madvise(next_, size, MADV_HUGEPAGE);
    return true;
  }

  std::mutex mutex_;
  unsigned char* next_ = nullptr;
  std::size_t left_ = 0;
};

}  // namespace

unsigned char* KeptPixelMemory(std::size_t bytes) {
  static auto* blocks = new PixelBlocks;  // never destroyed: its memory is never given back
  return blocks->Take(bytes);
}

}  // namespace ui
