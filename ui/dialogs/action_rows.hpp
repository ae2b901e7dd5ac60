// The rows of the macro editor's action list: one per action of the macro being edited, in macro
// order, showing the action's key, press or release, and the pause after it in milliseconds.
#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <span>

#include "model/macro_record.hpp"

namespace ui {

class CReportCtrl;

inline constexpr int kKeyColumn = 0;
inline constexpr int kDirectionColumn = 1;
inline constexpr int kDelayColumn = 2;

// "↓" for a press, "  ↑" (two blanks first) for a release.
QString DirectionText(uint16_t type);

// Key names in one language, each read from the language file once for as long as it lives: a
// long macro names few keys many times.
class ActionKeyNames {
 public:
  explicit ActionKeyNames(int languageIndex) : languageIndex_(languageIndex) {}
  const QString& Of(model::KeyCode key);

 private:
  int languageIndex_;
  std::map<model::KeyCode, QString> names_;
};

// Three columns headed key, action and delay, grid lines, in-place editing.
void SetUpActionColumns(CReportCtrl& list, const QString& key, const QString& action,
                        const QString& delay);

// The list shows the actions, and nothing else.
void FillActionRows(CReportCtrl& list, std::span<const model::MacroAction> actions,
                    int languageIndex);
// A new row for the action at the index.
void InsertActionRow(CReportCtrl& list, int row, const model::MacroAction& action,
                     ActionKeyNames& names);
// The row shows the action as it is now.
void ShowActionRow(CReportCtrl& list, int row, const model::MacroAction& action,
                   ActionKeyNames& names);

}  // namespace ui
