// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "platform/application.h"
#include "support/modal_driver.h"

// A main() for one Qt Test class: headless, with a fresh temporary home and
// preferences folder, and the given application class (the platform's own by
// default). A modal window that no script answers fails its test at once.
namespace pelloria::test {

template <typename TestClass, typename AppClass = platform::Application>
int run(int argc, char** argv) {
  QTemporaryDir home;
  if (!home.isValid()) {
    std::fprintf(stderr, "cannot make a temporary home folder\n");
    return 2;
  }
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QDir().mkpath(home.path() + QStringLiteral("/config"));

  AppClass app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  UnscriptedModalGuard modalGuard;
  app.installEventFilter(&modalGuard);
  TestClass test;
  return QTest::qExec(&test, argc, argv);
}

}  // namespace pelloria::test

#define PELLORIA_TEST_MAIN(TestClass)                  \
  int main(int argc, char** argv) {                    \
    return pelloria::test::run<TestClass>(argc, argv); \
  }

#define PELLORIA_TEST_MAIN_WITH_APP(TestClass, AppClass)         \
  int main(int argc, char** argv) {                              \
    return pelloria::test::run<TestClass, AppClass>(argc, argv); \
  }
