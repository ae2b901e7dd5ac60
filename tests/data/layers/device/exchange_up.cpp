#include "device/exchange_up.hpp"
#include "model/light_settings.hpp"
