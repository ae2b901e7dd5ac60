// The window's help and its About box: help opens the help pages with the desktop's browser;
// the About box is made when asked for, one at a time, and follows the language.
#pragma once

#include <QPointer>

#include "ui/main/about_dialog.hpp"
#include "ui/main/main_context.hpp"

namespace ui {

class HelpAndAbout {
 public:
  explicit HelpAndAbout(const MainContext& context) : context_(context) {}

  void OpenHelp();
  void OpenAboutBox();
  void CloseAboutBox();
  void Relabel(int languageIndex);
  CAboutDlg* AboutBox() const { return about_; }

 private:
  const MainContext& context_;
  QPointer<CAboutDlg> about_;
};

}  // namespace ui
