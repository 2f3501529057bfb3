#pragma once

#include "HelvaneKit/conversation/HomeFocus.h"

#include <QString>
#include <QVariantMap>

// The news line under the user's question on the home: while the user
// waits, the platform told the user's AI something else; the line shows
// the note's first line and how far the AI's reply to it got, and opens
// the Chat page.
struct NewsLineLook {
    bool shown = false;
    QString line;
    // "your AI is on it…", "in Chat" or "answered · Chat".
    QString state;
    QString help;

    static NewsLineLook of(const HomeFocus& focus);
    // {shown, line, state, help} for `NewsLine.qml`.
    QVariantMap toMap() const;

    bool operator==(const NewsLineLook&) const = default;
};
