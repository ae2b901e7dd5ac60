/*
 * Swaps the installed Qt translator when the program's language changes, keeping at most one
 * installed.
 */
#include "ui/main/qt_texts.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace ui {

QtTexts::~QtTexts() {
  Remove();
}

bool QtTexts::Follow(const QString& localeName) {
  if (localeName == locale_) return translator_ != nullptr;
  Remove();
  // Stored before loading, so a locale that failed is remembered too: asking for it again returns
  // false without another try.
  locale_ = localeName;
  const QLocale locale(localeName);
  if (locale.language() == QLocale::C) return false;  // no locale named
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  QCoreApplication::installTranslator(translator.get());
  translator_ = std::move(translator);
  return true;
}

void QtTexts::Remove() {
  // Qt keeps a bare pointer, so the translator is uninstalled before it is destroyed.
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  translator_.reset();
}

}  // namespace ui
