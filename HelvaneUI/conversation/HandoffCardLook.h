#pragma once

#include "HelvaneUI/shell/HandoffPrompt.h"

#include <QString>

// What the hand-off card shows for a step handed to the user and the card's
// own state: the symbol, the instruction and where the step waits, the
// system's ask, the secret field with its note for a code or a password,
// the problem and payment lines, and which buttons stand in the action row
// with their titles and tooltips. Kinds are compared exactly, case and all.
struct HandoffCardLook {
    // What the card itself holds: whether something is typed in the secret
    // field (never what), whether the page is shown inside the card, whether
    // the payment page was opened from the card, and whether the host gave
    // a picture of the page.
    struct State {
        bool typed = false;
        bool here = false;
        bool opened = false;
        bool hasMirror = false;
    };
    // What the main button does.
    enum class Main {
        send,
        goTo,
        done
    };

    QString symbol;
    QString title;
    QString subtitle;
    // The system's ask shown in a banner; empty for none.
    QString systemAsk;
    QString systemAskSymbol;

    bool field = false;
    QString placeholder;
    // The code is typed in the mono face, a password in the body face.
    bool monoField = false;
    QString fieldNote;
    QString problem;
    QString paymentNote;
    bool showsMirror = false;

    Main main = Main::done;
    QString mainTitle;
    QString mainSymbol;
    bool mainEnabled = true;
    // The quiet "I've paid" beside "Go to" before the page was opened.
    QString paidAside;
    // Each button below is shown when its title is not empty.
    QString approveTitle;
    QString approveTooltip;
    QString hereTitle;
    QString hereTooltip;
    QString openTitle;
    QString openTooltip;
    QString cancelTitle;

    static HandoffCardLook of(const HandoffPrompt& prompt, State state);
    // The symbol of a kind.
    static QString iconFor(const QString& kind);
    // The site, the application that shows it, and that it waits.
    static QString whereOf(const HandoffPrompt& prompt);
    // Whether the page may be shown inside the card for that kind.
    static bool mirrors(const QString& kind);

    bool operator==(const HandoffCardLook&) const = default;
};
