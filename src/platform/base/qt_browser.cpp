// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include <QDesktopServices>

#include "platform/qt_services.h"

namespace platform::qt {
namespace {

class QtBrowser final : public Browser {
 public:
  bool open(const QUrl& address) override { return QDesktopServices::openUrl(address); }
};

}  // namespace

std::unique_ptr<Browser> makeBrowser() {
  return std::make_unique<QtBrowser>();
}

}  // namespace platform::qt
