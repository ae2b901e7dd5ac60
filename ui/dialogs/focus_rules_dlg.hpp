// The rules window: which application's windows make which profile active. A list of the rules,
// each an application and a profile; below it the application (typed, or chosen from those
// whose windows are open) and the profile of a rule, with Add and Remove; the profile for the
// windows of any other application (or keeping the one there is); and the pause switch. Choosing
// a profile while a rule is selected changes that rule. OK stores and follows the rules; Cancel
// keeps them as they were. One instance lives with the main window and is reused.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QTreeWidget>
#include <optional>

#include "ui/controls/base_dialog.hpp"
#include "ui/controls/skin_image_set.hpp"
#include "ui/dialogs/composite_texts.hpp"
#include "ui/dialogs/focus_rules_context.hpp"

namespace ui {

namespace focus_rules {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kList = 1301;
inline constexpr int kApplication = 1302;
inline constexpr int kProfile = 1303;
inline constexpr int kAdd = 1304;
inline constexpr int kRemove = 1305;
inline constexpr int kNoMatch = 1306;
inline constexpr int kNoMatchLabel = 1307;
inline constexpr int kPause = 1308;
inline constexpr int kPauseLabel = 1309;
inline constexpr int kTitle = 1310;
}  // namespace focus_rules

class CFocusRulesDlg final : public CBaseDialog {
 public:
  explicit CFocusRulesDlg(const FocusRulesContext& context, QWidget* parent = nullptr);
  ~CFocusRulesDlg() override;

  // Runs the window modally: Accepted after OK, Rejected after Cancel, or at once when a
  // picture of the window is missing (the user is told which).
  int Open();
  void CloseIfOpen();
  bool IsOpen() const { return open_; }

  // What the controls hold now, as OK would store it.
  store::FocusRules Shown() const;

 protected:
  std::optional<std::filesystem::path> LoadPictures() override;
  void OnInitDialog() override;
  void accept() override;
  void reject() override;

 private:
  void CreateControls();
  void Relabel();
  void Fill(const store::FocusRules& rules);
  void FillApplications();
  void OnCommand(int id);
  void AddRule();
  void RemoveRule();
  void RuleSelected();
  void ProfileChosen();
  QString ProfileName(int profile) const;
  void AppendRow(const store::FocusRule& rule);

  const FocusRulesContext& context_;
  DialogLanguage language_;
  SkinImageSet pictures_;
  QTreeWidget* list_ = nullptr;
  QComboBox* application_ = nullptr;
  QComboBox* profile_ = nullptr;
  QComboBox* noMatch_ = nullptr;
  QCheckBox* pause_ = nullptr;
  bool open_ = false;
};

}  // namespace ui
