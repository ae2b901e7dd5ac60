// The main window's language: the index its texts are read with, and the look of the captions its
// parts write over their buttons.
#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <string_view>

#include "app/text_keys.hpp"

namespace ui {

class ControlHost;

// The language index the window's texts are in: the one the last language notification carried.
// Read from any thread.
class MainLanguage {
 public:
  int Index() const { return index_; }
  void SetIndex(int index) { index_ = index; }
  // A text of section TEXT in the window's language.
  QString Text(app::TextKey key) const;

 private:
  std::atomic<int> index_{0};
};

// A text of section LIGHT: the lighting labels follow the language chosen now, whatever index
// the notification carried.
QString LightText(std::string_view key);

// Writes a caption over a button of the main window in the window's caption look.
void SetButtonCaption(ControlHost& controls, int id, const QString& text);
void SetButtonTooltip(ControlHost& controls, int id, const QString& text);

// The tooltips of the window's frame buttons (close, minimise, help).
void LabelFrameButtons(ControlHost& controls, const MainLanguage& language);

// The tray menu's items: Open, About, Exit.
QStringList TrayMenuTexts(const MainLanguage& language);

}  // namespace ui
