// The profile manager's list (control 1007): one row per profile file, by name and folder. The
// first three rows stand for the keyboard's profiles 1 to 3 and all name the working profile file;
// rows the user adds follow. At most one row carries the active mark, the row of the profile to
// make active.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ui/controls/report_ctrl.hpp"

namespace ui {

class ControlHost;

class ProfileList {
 public:
  // Creates the list under its control id, placed from the skin file; every change of the active
  // mark, by the user or by Fill, calls onMarkChange.
  ProfileList(ControlHost& controls, const std::filesystem::path& skinFile,
              std::function<void()> onMarkChange);

  // The three profile rows alone, the mark on the active profile's row (none for a profile out of
  // range: the keyboard's could not be read).
  void Fill(int activeProfile);
  void Append(const std::filesystem::path& file);
  // Removes the selected row; false when none is selected.
  bool DeleteSelected();
  // The row with the active mark, or -1.
  int MarkedRow() const;
  // What the settings keep for each row, in order.
  std::vector<std::string> RowPaths() const;

 private:
  CReportCtrl& list_;
};

}  // namespace ui
