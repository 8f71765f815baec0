// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include "platform/errors.h"

namespace platform {

// Finds the control registered on a window under a name, as the kind asked
// for. None when the name is not there; NilObjectException for a null window;
// IllegalCastException when the control under that name is of another kind.
template <typename Control>
Control* findControl(const QObject* window, const QString& name) {
  if (!window) throw NilObjectException("no window to look up \"" + name.toStdString() + "\" in");
  QObject* found = window->findChild<QObject*>(name);
  if (!found) return nullptr;
  auto* control = qobject_cast<Control*>(found);
  if (!control) throw IllegalCastException("\"" + name.toStdString() + "\" is of another kind");
  return control;
}

// Gives a control its name on its window.
inline void registerControl(QObject* control, const QString& name) {
  control->setObjectName(name);
}

}  // namespace platform
