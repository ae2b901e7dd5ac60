#include "ui/dialogs/profile_list.hpp"

#include <QHeaderView>
#include <QPalette>

#include "app/lang_text.hpp"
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

// The headings by their language texts, with the fixed texts every language had before.
struct Heading {
  app::TextKey key;
  const char* fixed;
};
constexpr QColor kCheckBoxWindow{0x8B, 0x92, 0x9E};

constexpr Heading kHeadings[] = {{"PROFILE_LIST_ACTIVE", "激活"},
                                 {"PROFILE_LIST_NAME", "名称"},
                                 {"PROFILE_LIST_FOLDER", "路径"}};

// The profile rows' names: "Profile 1" to "Profile 3".
QString ProfileName(int profile, const DialogLanguage& language) {
  return language.Text(app::TextKey::Formed("PROFILE_" + std::to_string(profile + 1)));
}

}  // namespace

ProfileList::ProfileList(ControlHost& controls, const std::filesystem::path& skinFile,
                         std::function<void()> onMarkChange)
    : list_(controls.AddControl<CReportCtrl>(kListId)) {
  PlaceControl(list_, skinFile, app::kSkinButtons, "PROGRAM_LIST");
  for (const Heading& heading : kHeadings) {
    list_.InsertColumn(list_.ColumnCount(), QString::fromUtf8(heading.fixed));
  }
  list_.SetGridLines(true);
  list_.FitColumns(kFolderColumn);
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

void ProfileList::Relabel(const DialogLanguage& language) {
  list_.setAccessibleName(language.Text("PROFILE_MANAGER_TITLE"));
  for (int column = 0; column < static_cast<int>(std::size(kHeadings)); ++column) {
    const QString text = language.Text(kHeadings[column].key);
    const bool missing = text.isEmpty() || text == QLatin1String(app::kLangError);
    list_.SetColumnHeading(column, missing ? QString::fromUtf8(kHeadings[column].fixed) : text);
  }
}

void ProfileList::Fill(int activeProfile, const DialogLanguage& language) {
  list_.DeleteRows(kRowAny);
  paths_.clear();
  for (int profile = 0; profile < device::kProfileCount; ++profile) {
    AddRow(ProfileName(profile, language), store::WorkingProfilePath(profile));
  }
  if (activeProfile >= 0 && activeProfile < device::kProfileCount) {
    list_.SetRowState(activeProfile, kRowChecked);
  }
}

void ProfileList::Append(const std::filesystem::path& file) {
  AddRow(QString::fromStdString(store::ProfileListRowOf(file).name), file);
}

void ProfileList::AddRow(const QString& name, const std::filesystem::path& file) {
  const store::ProfileListRow row = store::ProfileListRowOf(file);
  const int index = list_.InsertRow(list_.RowCount(), QString());
  list_.SetCellText(index, kNameColumn, name);
  list_.SetCellText(index, kFolderColumn, QString::fromStdString(row.folder));
  paths_.push_back(store::ProfileListPath(row));
}

bool ProfileList::DeleteSelected() {
  const int selected = list_.FindNextRow(kRowSelected, -1);
  if (selected < 0 || !list_.DeleteRow(selected, false)) return false;
  paths_.erase(paths_.begin() + selected);
  return true;
}

int ProfileList::MarkedRow() const {
  return list_.FindNextRow(kRowChecked, -1);
}

std::vector<std::string> ProfileList::RowPaths() const {
  return paths_;
}

}  // namespace ui
