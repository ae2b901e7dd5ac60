/*
 * Lays out the About box and fills it with the texts of one language. The constructor builds the
 * widgets and the message handler once, then calls Relabel for the first texts; a later language
 * message ends in the same Relabel, which replaces each text in place. The link address is read
 * from the skin at construction only, and no relabel touches it.
 */
#include "ui/main/about_dialog.hpp"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/lang_text.hpp"
#include "app/language.hpp"
#include "app/skin_layout.hpp"
#include "app/text_format.hpp"
#include "app/version.hpp"
#include "platform/launcher.hpp"
#include "ui/controls/hyper_link.hpp"

namespace ui {

CAboutDlg::CAboutDlg(const app::ProgramPaths& paths, QWidget* parent)
    : QDialog(parent),
      paths_(paths),
      messages_(new platform::WindowMessages(this)),
      description_(new QLabel(this)),
      copyright_(new QLabel(this)),
      link_(new CHyperLink(this)),
      ok_(new QPushButton(this)) {
  description_->setWordWrap(true);
  copyright_->setWordWrap(true);
  link_->SetAddress(QString::fromStdString(app::ReadSkinLink(paths_.mainSkin)));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(description_);
  layout->addWidget(copyright_);
  layout->addWidget(link_);
  layout->addWidget(ok_, 0, Qt::AlignRight);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  // The message's first parameter must be the language tag: anything else is answered with 0 and
  // changes nothing. The second is the language index, and 1 says it was taken.
  messages_->Handle(app::kLanguageMessage, [this](platform::WParam w, platform::LParam l) {
    if (w != app::kLanguageTag) return platform::LResult{0};
    Relabel(static_cast<int>(l));
    return platform::LResult{1};
  });
  Relabel(app::NotificationLanguageIndex(app::CurrentLanguageIndex()));
}

QString CAboutDlg::Description() const {
  return description_->text();
}
QString CAboutDlg::Copyright() const {
  return copyright_->text();
}
QString CAboutDlg::LinkAddress() const {
  return link_->Address();
}

void CAboutDlg::Relabel(int languageIndex) {
  auto text = [languageIndex](app::TextKey key) {
    return QString::fromStdString(app::LangText(key, languageIndex));
  };
  setWindowTitle(text("LANG_ABOUT_TITLE"));
  description_->setText(QString::fromStdString(
      app::FormatText(app::LangText("GUANYU_JIESHAO", languageIndex), {app::kVersion})));
  copyright_->setText(text("GUANYU_BANQUAN"));
  ok_->setText(text("LANG_ABOUT_OK"));
}

// F1 stops here; every other key goes on to QDialog, which closes the box on Escape.
void CAboutDlg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    platform::CurrentLauncher().Open((paths_.helpDir / app::kHelpPage).string(), paths_.helpDir);
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace ui
