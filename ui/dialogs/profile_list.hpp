// The profile manager's list (control 1007): one row per profile file, by name and folder. The
// first three rows stand for the keyboard's profiles 1 to 3, read as such in the dialog's language,
// and all keep the working profile file in the settings; rows the user adds follow. At most one
// row carries the active mark, the row of the profile to make active.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls/report_ctrl.hpp"

namespace ui {

class ControlHost;
class DialogLanguage;

class ProfileList {
 public:
  // Creates the list under its control id, placed from the skin file; every change of the active
  // mark, by the user or by Fill, calls onMarkChange.
  ProfileList(ControlHost& controls, const std::filesystem::path& skinFile,
              std::function<void()> onMarkChange);

  // The headings in the language; a language file without them gets the fixed ones.
  void Relabel(const DialogLanguage& language);
  // The three profile rows alone, named in the language, the mark on the active profile's row
  // (none for a profile out of range: the keyboard's could not be read).
  void Fill(int activeProfile, const DialogLanguage& language);
  void Append(const std::filesystem::path& file);
  // Removes the selected row; false when none is selected.
  bool DeleteSelected();
  // The row with the active mark, or -1.
  int MarkedRow() const;
  // What the settings keep for each row, in order.
  std::vector<std::string> RowPaths() const;

 private:
  void AddRow(const QString& name, const std::filesystem::path& file);

  CReportCtrl& list_;
  std::vector<std::string> paths_;  // what the settings keep for each row, in order
};

}  // namespace ui
