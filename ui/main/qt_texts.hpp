// Qt's own texts (the standard buttons of message boxes, the file and colour dialogs) in the
// program's language, from the translations the desktop's Qt installs beside itself. Each language
// file names its locale under "LANGUAGE_LOCALE"; a file that names none, or a locale Qt has no
// translation for, leaves Qt's own English.
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

namespace ui {

class QtTexts {
 public:
  ~QtTexts();

  // Installs the translation of the locale ("pt_BR"; anything else, or nothing, for none) in place
  // of the one before.
  // True when Qt's texts are now in that locale's language.
  bool Follow(const QString& localeName);

 private:
  void Remove();

  QString locale_;
  std::unique_ptr<QTranslator> translator_;
};

}  // namespace ui
