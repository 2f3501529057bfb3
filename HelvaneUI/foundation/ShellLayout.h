#pragma once

#include "HelvaneUI/foundation/ShellRoute.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The user's arrangement of the notch shell: the dock's page order and the
// pages left out, how the notch opens and closes, what Home shows,
// dictation, reading aloud and presenting mode. The value enforces nothing:
// `order` may hold a page twice or lack pages, `hidden` may name core pages,
// and the strings may hold any text; only the operations below interpret
// them.
struct ShellLayout {
    // Every page but customize, in the order a new layout shows them.
    static QList<ShellRoute> defaultOrder();

    QList<ShellRoute> order = defaultOrder();
    QSet<ShellRoute> hidden;
    bool hoverToOpen = true;
    bool closeOnLeave = true;
    bool quietNotifications = false;
    bool compactIndicators = true;
    // A drawn notch is shown (stored as "drawnNotch").
    bool virtualNotch = true;
    QString notchScreen = QStringLiteral("notch");
    bool haptics = true;
    bool showTransfers = true;
    ShellRoute lastRoute = ShellRoute::home;
    // "date", "clock", "agents" or "repository:" and an absolute folder;
    // empty shows only the assistant.
    QStringList homePins;
    bool hideAssistant = false;
    QStringList calendarDate{QStringLiteral("weekday"), QStringLiteral("month"), QStringLiteral("day")};
    // "auto", "whisper", "claude", "apple" (on-device recognition) or
    // "elevenlabs:" and the name of a key in the vault.
    QString dictation = QStringLiteral("auto");
    QString dictationLanguage = QStringLiteral("auto");
    // "off" or "apple".
    QString readAloud = QStringLiteral("off");
    // Cards hide details until tapped.
    bool presenting = false;

    // Pages no longer offered anywhere in the shell; empty unless a host
    // fills it. Written on the GUI thread only.
    static QSet<ShellRoute>& retired();

    // The pages the dock shows: `order` without hidden and retired pages,
    // duplicates kept in place.
    QList<ShellRoute> dock() const;

    // Moves the page's first entry by a signed number of places; past
    // either end it stops at that end. A page `order` lacks stays absent.
    void move(ShellRoute route, int places);
    // Moves the page's first entry next to the anchor's first entry, after
    // or before it; nothing when either is absent or they are one page.
    void move(ShellRoute route, ShellRoute anchor, bool after);

    // The stored form, read field by field: a missing key, a value of
    // another type or a name that is no page keeps that field's default, and
    // the order gains every page of the default order it lacks. Only a value
    // that is no object fails.
    static std::optional<ShellLayout> fromJson(const QJsonValue& value);
    // All eighteen keys, defaults included; the hidden pages in declared
    // page order, so equal layouts write equal text.
    QJsonObject toJson() const;

    bool operator==(const ShellLayout&) const = default;
};
