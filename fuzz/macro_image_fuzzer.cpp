// The macro image is read back from the keyboard, whose storage may hold anything: reading must
// stay inside the image, keep the model's limits, and what it gives must build an image that
// reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "model/macro_image.hpp"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckSame(const std::vector<model::MacroRecord>& a, const std::vector<model::MacroRecord>& b) {
  Check(a.size() == b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    Check(a[i].Name() == b[i].Name());
    Check(a[i].loopCount == b[i].loopCount);
    Check(a[i].id == b[i].id);
    Check(a[i].actionCount == b[i].actionCount);
    for (std::size_t k = 0; k < a[i].actionCount; ++k) Check(a[i].actions[k] == b[i].actions[k]);
  }
}

std::vector<model::MacroRecord> Rebuilt(const std::vector<model::MacroRecord>& macros) {
  const model::MacroImageSize sizes = model::MacroImageSizes(macros);
  const std::vector<uint8_t> image = model::BuildMacroImage(macros, sizes.withNames, true);
  Check(image.size() == sizes.withNames);
  return model::ReadMacroImage(image, "Macro ");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<model::MacroRecord> first = model::ReadMacroImage({data, size}, "Macro ");
  Check(first.size() <= model::kMaxMacros);
  for (std::size_t i = 0; i < first.size(); ++i) {
    Check(first[i].id == i + 1);
    Check(first[i].actionCount <= model::kMaxMacroActions);
    Check(!first[i].Name().empty());
  }
  // Keys the program has no code for become "no key" on the first reading; from then on a list
  // reads back as it was built, as long as its image's 16-bit sizes hold it.
  if (model::MacroImageSizes(first).withNames > 0xFFFF) return 0;
  const std::vector<model::MacroRecord> second = Rebuilt(first);
  if (model::MacroImageSizes(second).withNames > 0xFFFF) return 0;
  CheckSame(second, Rebuilt(second));
  return 0;
}
