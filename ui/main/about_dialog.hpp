// The About box: the program's description and copyright, the link from the main skin, and an
// OK button; its texts follow the language notification.
#pragma once

#include <QDialog>

#include "app/program_paths.hpp"
#include "platform/qt/window_messages.hpp"

class QLabel;
class QPushButton;

namespace ui {

class CHyperLink;

class CAboutDlg final : public QDialog {
 public:
  CAboutDlg(const app::ProgramPaths& paths, QWidget* parent);

  platform::WindowMessages& Messages() { return *messages_; }
  QString Description() const;
  QString Copyright() const;
  QString LinkAddress() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Relabel(int languageIndex);

  app::ProgramPaths paths_;
  platform::WindowMessages* messages_;
  QLabel* description_;  // control 1206
  QLabel* copyright_;    // control 1205
  CHyperLink* link_;     // control 1124
  QPushButton* ok_;
};

}  // namespace ui
