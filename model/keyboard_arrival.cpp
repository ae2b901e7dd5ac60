#include "model/keyboard_arrival.hpp"

#include "device/result_codes.hpp"
#include "model/keyboard_backup.hpp"
#include "store/user_folder.hpp"

namespace model {
KeyboardArrival ReadKeyboardArrival(device::CommandSet& commands, const KeyboardFacts& facts,
                                    int languageIndex) {
  KeyboardArrival arrival;
  int activeProfile = -1;
  {
    auto exchange = commands.LockExchange();
    arrival.configuration = ReadConfigurationBytes(commands, facts, languageIndex);
    activeProfile = commands.GetActiveProfile();
    arrival.lighting = ReadLighting(commands);
  }
  const bool offersPerKeyColours = arrival.lighting.reads.infoResult == device::kOk &&
                                   OffersPerKeyColourMode(arrival.lighting.info.offeredModes);
  if (offersPerKeyColours && activeProfile >= 0 && activeProfile < device::kProfileCount) {
    // The user folder appears at the first run; until then the lighting files are not there.
    store::EnsureUserFolder(store::CurrentUserPaths());
    arrival.userModes = ReadProfileUserModes(activeProfile);
  }
  return arrival;
}

}  // namespace model
