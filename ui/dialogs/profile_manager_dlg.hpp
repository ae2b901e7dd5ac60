// The profile manager: the list of profile files, the first three standing for the keyboard's
// profiles, where the user adds new and existing files, removes rows and chooses the profile to
// make active. Apply (and OK) keeps the list in the application's settings, switches the keyboard
// to the marked profile through the main window, and reloads the working model from the keyboard.
// One instance lives with the main window and is reused for every opening.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "ui/controls/base_dialog.hpp"
#include "ui/controls/skin_image_set.hpp"
#include "ui/dialogs/composite_texts.hpp"
#include "ui/dialogs/profile_list.hpp"
#include "ui/dialogs/profile_manager_context.hpp"

namespace ui {

namespace profile_manager {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kLoad = 1008;
inline constexpr int kNew = 1010;
inline constexpr int kDelete = 1011;
inline constexpr int kApply = 1012;
inline constexpr int kList = 1007;
}  // namespace profile_manager

class CZelvor_DlgProfile final : public CBaseDialog {
 public:
  explicit CZelvor_DlgProfile(const ProfileManagerContext& context, QWidget* parent = nullptr);
  ~CZelvor_DlgProfile() override;

  // Runs the dialog modally: Accepted after OK, Rejected after Cancel, or at once when a picture
  // of the dialog is missing (the user is told which).
  int Open();
  // Runs Cancel when the dialog is open (the keyboard went away, the program ends).
  void CloseIfOpen();
  bool IsOpen() const { return openCount_ > 0; }
  // The list has changes Apply has not taken yet (Apply is enabled).
  bool ChangesUnapplied() const { return unapplied_; }

  // The three profile rows afresh, the active profile's marked; nothing to apply after it.
  void FillProfileList();

 protected:
  std::optional<std::filesystem::path> LoadPictures() override;
  void OnInitDialog() override;
  // OK: Apply, then close.
  void accept() override;
  // Cancel and the window's close: close without applying.
  void reject() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void Relabel();
  void OnCommand(int id);
  void NewProfile();
  void LoadProfile();
  void DeleteProfile();
  bool Apply();
  void CloseSteps();
  void EnableApply(bool on);
  void OpenHelp();

  const ProfileManagerContext& context_;
  DialogLanguage language_;
  SkinImageSet pictures_;
  std::unique_ptr<ProfileList> list_;
  int openCount_ = 0;
  bool unapplied_ = false;
};

}  // namespace ui
