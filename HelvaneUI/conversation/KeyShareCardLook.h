#pragma once

#include "HelvaneUI/shell/KeyShareRequest.h"

#include <QList>
#include <QString>

#include <optional>

// What the key share card shows for a request and the key picked so far:
// who asks for what and why, a chip for each of the first five stored keys
// that could answer, the app's own footnote, and the give button, which
// names the picked key and is enabled only when that key is one of the
// chips. The card deals in key names only, never in a key's value.
struct KeyShareCardLook {
    struct Chip {
        QString name;
        // The key's purpose, or its name when it has none.
        QString tooltip;
        bool selected = false;

        bool operator==(const Chip&) const = default;
    };

    QString title;
    QString reason;
    QString keysLabel;
    QList<Chip> chips;
    // Shown in place of the chips when the user has no stored key.
    QString noKeys;
    QString footnote;
    QString declineTitle;
    QString giveTitle;
    // The key the give button gives; empty when it is disabled.
    QString giving;

    // `pick` is the key the user clicked, else the request's suggestion.
    static KeyShareCardLook of(const KeyShareRequest& request, const std::optional<QString>& pick);
    // At most this many keys are offered.
    static constexpr qsizetype shownKeys = 5;

    bool operator==(const KeyShareCardLook&) const = default;
};
