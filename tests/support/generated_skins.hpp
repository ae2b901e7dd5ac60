// The skin the generator draws, in a temporary folder made once per test run, so that every test
// of the run draws from the same pictures. The test target names the generator as ZELVOR_SKINGEN.
#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>

#include "support/qt_application.hpp"

namespace zelvor_test {

inline const std::filesystem::path& GeneratedSkins() {
  static const std::filesystem::path skins = [] {
    constexpr int kGeneratorTimeoutMs = 120000;
    TestApplication();
    static QTemporaryDir folder;
    QProcess generator;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A build tool: leak reports of the libraries it uses are no concern here.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    generator.setProcessEnvironment(env);
    generator.start(QStringLiteral(ZELVOR_SKINGEN), {QStringLiteral("--out"), folder.path()});
    if (!generator.waitForFinished(kGeneratorTimeoutMs) || generator.exitCode() != 0) {
      ADD_FAILURE() << "the skin generator failed: "
                    << generator.readAllStandardError().toStdString();
    }
    return std::filesystem::path(folder.path().toStdString()) / "Skins";
  }();
  return skins;
}

}  // namespace zelvor_test
