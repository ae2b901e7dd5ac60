// What the parts of the main window are given: the window's controls and messages, the link to
// the keyboard, the models, the prompt service, the language, the skin and the notices the parts
// tell each other. Never the window.
#pragma once

#include "app/program_paths.hpp"
#include "device/keyboard_link.hpp"
#include "model/keyboard_facts.hpp"
#include "model/light_settings.hpp"
#include "model/models.hpp"
#include "platform/qt/prompt_service.hpp"
#include "ui/controls/control_host.hpp"
#include "ui/main/keyboard_events.hpp"
#include "ui/main/main_skin.hpp"
#include "ui/main/main_texts.hpp"
#include "ui/main/status_line.hpp"
#include "ui/main/window_notice.hpp"

namespace ui {

struct MainContext {
  ControlHost& controls;
  device::KeyboardLink& link;
  KeyboardEvents& events;  // register before the link opens
  model::Models& models;
  model::KeyboardFacts& facts;
  model::LightSettings& lighting;
  platform::PromptService& prompts;
  const MainLanguage& language;
  const app::ProgramPaths& paths;
  const MainSkin& skin;
  StatusLine& status;  // what the window says in passing, without a question
  WindowNotices& notices;
};

}  // namespace ui
