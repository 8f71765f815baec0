// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace platform {

// The name of the account the game runs under, as desktop programs offer it
// for a player's name: the full name of the system's user record, else its
// login name (else the login name the session names). Empty when none is
// known.
QString accountName();

}  // namespace platform
