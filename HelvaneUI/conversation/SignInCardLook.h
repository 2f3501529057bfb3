#pragma once

#include "HelvaneUI/shell/SignInPrompt.h"

#include <QColor>
#include <QString>

// What the sign-in card shows for a prompt: the header's symbol, tint and
// title for the phase, the code with its hint or the phase's sentence, and
// the buttons (Cancel and the prompt's action while the sign-in runs, OK
// once it has ended).
struct SignInCardLook {
    QString symbol;
    QColor tint;
    QString title;
    // The code to paste, in the code phase; empty otherwise.
    QString code;
    QString hint;
    // The phase's sentence, in every phase but the code one.
    QString sentence;
    bool running = false;
    // The action button's title; empty for none (always once ended).
    QString action;
    // "Cancel" while running, "OK" once ended; both cancel.
    QString closeTitle;

    static SignInCardLook of(const SignInPrompt& prompt);
    // Where to paste the code: GitHub's own sentence, or the service's.
    static QString hintFor(const QString& service);

    bool operator==(const SignInCardLook&) const = default;
};
