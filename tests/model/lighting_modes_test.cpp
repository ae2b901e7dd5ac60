#include "model/lighting_modes.hpp"

#include <gtest/gtest.h>

#include <set>

#include "hidserv/virtual/keyboard_stores.hpp"
#include "model/light_settings.hpp"

namespace model {
namespace {

// The virtual keyboard keeps its own list of the modes it offers: the program's table must write
// exactly those, and know per-key colours by the same number.
TEST(LightingModesTest, TheProgramWritesExactlyTheModesTheVirtualKeyboardOffers) {
  const std::set<int> offered(hidserv::virt::kFactoryOfferedModes.begin(),
                              hidserv::virt::kFactoryOfferedModes.end());
  std::set<int> written;
  for (const LightingMode& mode : lighting_mode_table::kModes) {
    if (mode.written) written.insert(mode.number);
  }
  EXPECT_EQ(written, offered);
  EXPECT_EQ(kPerKeyColourMode, hidserv::virt::kPerKeyColourMode);
  EXPECT_TRUE(OffersPerKeyColourMode([] {
    std::array<uint8_t, device::kOfferedModeSlots> slots{};
    std::ranges::copy(hidserv::virt::kFactoryOfferedModes, slots.begin());
    return slots;
  }()));
}

// Numbers outside the table, and those inside it the program leaves alone, use nothing.
TEST(LightingModesTest, ModesTheProgramDoesNotWriteUseNothing) {
  for (const int mode : {-1, 0, 19, 21, 255}) {
    const LightingMode& record = LightingModeOf(mode);
    EXPECT_FALSE(record.written || record.brightness || record.speed || record.mode17Colour ||
                 record.perKeyColours || record.mode7Switch || record.multicolourWithMode)
        << mode;
    EXPECT_EQ(record.direction, DirectionKind::None) << mode;
    EXPECT_EQ(record.colour, ColourPlace::None) << mode;
    EXPECT_EQ(record.preview, PreviewEffect::None) << mode;
  }
}

}  // namespace
}  // namespace model
