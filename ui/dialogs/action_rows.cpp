#include "ui/dialogs/action_rows.hpp"

#include "model/key_name.hpp"
#include "ui/controls/report_ctrl.hpp"

namespace ui {
namespace {

// The key and direction columns are written in the desktop's grey-text colour.
QColor GreyText(const CReportCtrl& list) {
  return list.palette().color(QPalette::Disabled, QPalette::Text);
}

}  // namespace

QString DirectionText(uint16_t type) {
  return type == model::kActionRelease ? QStringLiteral("  \u2191") : QStringLiteral("\u2193");
}

// The reference stays good while the cache lives, since a std::map does not move its entries when
// others are added.
const QString& ActionKeyNames::Of(model::KeyCode key) {
  auto found = names_.find(key);
  if (found == names_.end()) {
    found =
        names_.emplace(key, QString::fromStdU16String(model::KeyName(key, languageIndex_))).first;
  }
  return found->second;
}

void SetUpActionColumns(CReportCtrl& list, const QString& key, const QString& action,
                        const QString& delay) {
  while (list.ColumnCount() > 0) list.DeleteColumn(0);
  list.InsertColumn(kKeyColumn, key);
  list.InsertColumn(kDirectionColumn, action);
  list.InsertColumn(kDelayColumn, delay);
  list.FitColumns(kKeyColumn);
  list.SetGridLines(true);
  list.SetEditable(true);
}

void FillActionRows(CReportCtrl& list, std::span<const model::MacroAction> actions,
                    int languageIndex) {
  list.DeleteRows(kRowAny);
  ActionKeyNames names(languageIndex);
  // Repainting is held back until the loop is done.
  list.setUpdatesEnabled(false);
  for (std::size_t i = 0; i < actions.size(); ++i) {
    InsertActionRow(list, static_cast<int>(i), actions[i], names);
  }
  list.setUpdatesEnabled(true);
}

void InsertActionRow(CReportCtrl& list, int row, const model::MacroAction& action,
                     ActionKeyNames& names) {
  const int inserted = list.InsertRow(row, names.Of(action.key));
  // A negative index means there is no row to fill.
  if (inserted < 0) return;
  list.SetCellText(inserted, kDirectionColumn, DirectionText(action.type));
  list.SetCellText(inserted, kDelayColumn, QString::number(action.delay));
  // The delay column gets no colour here.
  const QColor grey = GreyText(list);
  list.SetCellTextColor(inserted, kKeyColumn, grey, false);
  list.SetCellTextColor(inserted, kDirectionColumn, grey, false);
}

void ShowActionRow(CReportCtrl& list, int row, const model::MacroAction& action,
                   ActionKeyNames& names) {
  list.SetCellText(row, kKeyColumn, names.Of(action.key));
  list.SetCellText(row, kDirectionColumn, DirectionText(action.type));
  list.SetCellText(row, kDelayColumn, QString::number(action.delay));
}

}  // namespace ui
