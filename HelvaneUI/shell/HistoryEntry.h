#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <optional>

// One entry of a conversation's transcript, identified by `id` within it.
struct HistoryEntry {
    // Who or what the entry is: the user's message, a question the AI put
    // to the user, the AI's message, one step of the AI's work, a note.
    enum class Role {
        you,
        asked,
        ai,
        step,
        note
    };

    qint64 id = 0;
    Role role = Role::note;
    QString text;
    std::optional<QDateTime> time;

    bool operator==(const HistoryEntry&) const = default;
};
