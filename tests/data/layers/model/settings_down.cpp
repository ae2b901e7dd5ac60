#include "model/settings_down.hpp"
#include "model/preview_engine.hpp"
#include "device/exchanges.hpp"
#include "app/lang_text.hpp"
#include "store/user_folder.hpp"
#include "platform/ini_file.hpp"
#include "local_header.hpp"
#include <QString>
