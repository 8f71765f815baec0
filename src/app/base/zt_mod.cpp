// SPDX-FileCopyrightText: 2026 Pelloria Pro developers
// SPDX-License-Identifier: MIT

#include "app/zt_mod.h"

namespace ZTMod {

// The one preferences record of the run. setDefaults and isValid take it by reference, and the
// application object fills it from the file's bytes (setStringValue) and writes it back from
// stringValue(), so every reader sees the last loaded, defaulted or edited values.
ThePrefsStruct ps;

// setDefaults copies these into winphrases slots 0 to kDefaultPhraseCount - 1, one per index,
// overwriting whatever the player edited there; later slots are left alone.
const std::array<QString, kDefaultPhraseCount> defgoodones = {
    QStringLiteral("Way to go!"),
    QStringLiteral("It's a winner!"),
    QStringLiteral("Fan fan tastic."),
    QStringLiteral("Unbelievably great!"),
    QStringLiteral("You are a genius!"),
    QStringLiteral("You are the best!"),
    QStringLiteral("Awesome dude."),
    QStringLiteral("You're just too good."),
    QStringLiteral("Super dooper!"),
    QStringLiteral("You are something else!"),
    QStringLiteral("Super game!"),
    QStringLiteral("Way to go ine-stine."),
    QStringLiteral("Way cool."),
    QStringLiteral("Way way cool."),
    QStringLiteral("Mega fantastic."),
    QStringLiteral("Radical dude."),
    QStringLiteral("Go dude."),
    QStringLiteral("You go girl."),
    QStringLiteral("What an over achiever."),
    QStringLiteral("Yo, Brainiac."),
    QStringLiteral("Hey smart stuff!"),
    QStringLiteral("Think you're pretty cool, huh?"),
    QStringLiteral("You did it!"),
    QStringLiteral("I'm impressed."),
    QStringLiteral("Whoa, totally tubular!"),
};

// The losing counterpart: setDefaults copies it into losephrases in the same way.
const std::array<QString, kDefaultPhraseCount> defbadones = {
    QStringLiteral("This is not the way to go!"),
    QStringLiteral("Not too good."),
    QStringLiteral("Awww, it's a loser!"),
    QStringLiteral("You can do better than that."),
    QStringLiteral("Darn it."),
    QStringLiteral("You blew it."),
    QStringLiteral("Aw shoot!"),
    QStringLiteral("Don't give up."),
    QStringLiteral("Keep trying."),
    QStringLiteral("Oh darn."),
    QStringLiteral("Darn, darn, darn."),
    QStringLiteral("Oh pish tosh."),
    QStringLiteral("Well, I'll be a son of a gun."),
    QStringLiteral("Too darn bad."),
    QStringLiteral("What a bummer!"),
    QStringLiteral("Hey, have faith!"),
    QStringLiteral("Sorry, but you lost."),
    QStringLiteral("Drat, drat, drat."),
    QStringLiteral("Rats, foiled again."),
    QStringLiteral("Oh, bummer."),
    QStringLiteral("Oh well. Tomorrow's another day."),
    QStringLiteral("A royal bummer."),
    QStringLiteral("You blew it bigtime!"),
    QStringLiteral("Man oh man oh man."),
    QStringLiteral("Don't get upset."),
};

// Starts empty; nothing in this file assigns it.
QString TheMostRecentHighName;

bool justcenteredflag = false;

}  // namespace ZTMod
