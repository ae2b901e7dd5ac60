// The lower part of the window: the profile buttons, the report rate, the default button, the
// backup and restore menu, the links, and Apply with its progress animation. It owns the
// changes-pending state, which is the Apply button's enabled state.
#pragma once

#include "ui/main/main_context.hpp"

namespace ui {

class ProfileBar {
 public:
  // Creates the bar's controls; Apply starts disabled.
  explicit ProfileBar(const MainContext& context);

  void Relabel();

  bool ChangesPending() const { return changesPending_; }
  void SetChangesPending(bool pending);

  // Pending key changes go to the working profile file and to the keyboard's active profile.
  void ApplyChanges();
  // A keyboard arrived: its configuration becomes the working model, nothing is pending, and the
  // lighting profile follows the keyboard's active profile.
  void ReloadFromKeyboard();

 private:
  const MainContext& context_;
  bool changesPending_ = false;
};

}  // namespace ui
