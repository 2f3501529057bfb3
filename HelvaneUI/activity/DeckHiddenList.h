#pragma once

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>

namespace platform {
class Defaults;
}

// The rows the user put away for two days, kept in the user defaults under
// "helvane.deck.hidden" as lines of "id|seconds since 1970". The deck and
// the work bubble read and write it through this class, so both keep one
// format; `changed` fires when the stored list changes, whoever wrote it.
// Used on the GUI thread.
class DeckHiddenList : public QObject {
    Q_OBJECT

public:
    static constexpr const char* key = "helvane.deck.hidden";
    // An entry hides its row for 48 hours.
    static constexpr qint64 keptSeconds = 172'800;

    explicit DeckHiddenList(platform::Defaults& defaults, QObject* parent = nullptr);

    // The ids the stored text hides at `now`: lines of exactly two pieces
    // around "|" whose time is less than 48 hours before `now` (a time
    // after it counts); anything else is ignored.
    static QSet<QString> hidden(const QString& text, const QDateTime& now);
    // The text after hiding `id` at `now`: the lines that still count, but
    // for `id`'s, then `id`'s line with the time in whole seconds.
    static QString hiding(const QString& id, const QString& text, const QDateTime& now);
    // An id holding "|" or a line feed cannot be written as a line that
    // counts, so it is never offered a hide.
    static bool canHide(const QString& id);

    QSet<QString> hiddenAt(const QDateTime& now) const;
    void hide(const QString& id, const QDateTime& now);

signals:
    void changed();

private:
    platform::Defaults& defaults_;
};
