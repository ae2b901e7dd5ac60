#pragma once
#include "app/shell/main_window_messages.hpp"
