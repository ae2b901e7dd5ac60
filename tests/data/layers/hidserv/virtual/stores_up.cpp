#include <array>
#include "model/key_positions.hpp"
