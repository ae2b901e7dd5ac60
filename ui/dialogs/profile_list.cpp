#include "ui/dialogs/profile_list.hpp"

#include <QHeaderView>
#include <QPalette>

#include "app/skin_layout.hpp"
#include "device/command_numbers.hpp"
#include "store/profile_list_row.hpp"
#include "store/user_folder.hpp"
#include "ui/controls/control_host.hpp"
#include "ui/controls/skin_placement.hpp"
#include "ui/dialogs/composite_texts.hpp"

namespace ui {
namespace {

constexpr int kListId = 1007;

// Column 0 holds the active mark alone.
constexpr int kNameColumn = 1;
constexpr int kFolderColumn = 2;

// The headings are the same in every language.
struct Heading {
  const char* text;
  int width;
};
constexpr QColor kCheckBoxWindow{0x8B, 0x92, 0x9E};

constexpr Heading kHeadings[] = {{"激活", 60}, {"名称", 120}, {"路径", 230}};

}  // namespace

ProfileList::ProfileList(ControlHost& controls, const std::filesystem::path& skinFile,
                         std::function<void()> onMarkChange)
    : list_(controls.AddControl<CReportCtrl>(kListId)) {
  PlaceControl(list_, skinFile, app::kSkinButtons, "PROGRAM_LIST");
  for (const Heading& heading : kHeadings) {
    list_.InsertColumn(list_.ColumnCount(), QString::fromUtf8(heading.text), ColumnAlign::Left,
                       heading.width);
  }
  list_.SetGridLines(true);
  // The check boxes' edge is drawn a shade darker than the window colour: over the dark skin the
  // empty boxes would not show, so the rows' window colour is the skin's grey. The headings keep
  // the dialog's colours.
  QPalette rows = list_.palette();
  rows.setColor(QPalette::Window, kCheckBoxWindow);
  list_.setPalette(rows);
  list_.horizontalHeader()->setPalette(DialogPalette());
  list_.SetCheckStyle(CheckStyle::Single);
  list_.SetCheckChangeCallback(
      [onMarkChange = std::move(onMarkChange)](int, CReportCtrl&) { onMarkChange(); });
}

void ProfileList::Fill(int activeProfile) {
  list_.DeleteRows(kRowAny);
  for (int profile = 0; profile < device::kProfileCount; ++profile) {
    Append(store::WorkingProfilePath(profile));
  }
  if (activeProfile >= 0 && activeProfile < device::kProfileCount) {
    list_.SetRowState(activeProfile, kRowChecked);
  }
}

void ProfileList::Append(const std::filesystem::path& file) {
  const store::ProfileListRow row = store::ProfileListRowOf(file);
  const int index = list_.InsertRow(list_.RowCount(), QString());
  list_.SetCellText(index, kNameColumn, QString::fromStdString(row.name));
  list_.SetCellText(index, kFolderColumn, QString::fromStdString(row.folder));
}

bool ProfileList::DeleteSelected() {
  const int selected = list_.FindNextRow(kRowSelected, -1);
  return selected >= 0 && list_.DeleteRow(selected, false);
}

int ProfileList::MarkedRow() const {
  return list_.FindNextRow(kRowChecked, -1);
}

std::vector<std::string> ProfileList::RowPaths() const {
  std::vector<std::string> paths;
  for (int row = 0; row < list_.RowCount(); ++row) {
    paths.push_back(
        store::ProfileListPath({.name = list_.CellText(row, kNameColumn).toStdString(),
                                .folder = list_.CellText(row, kFolderColumn).toStdString()}));
  }
  return paths;
}

}  // namespace ui
