#pragma once

#include "Cuewell/updater/UpdatePhase.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include <optional>

class Updater;

// The "Updates" card of the settings' General page: one sentence on where
// the updater stands, and beside it "Update now", "Check now" (with "What's
// new") or a spinner while it is busy. It follows the updater and keeps nothing of its own.
// GUI thread only.
class UpdatesCard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The updates card is made with the settings window.")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString line READ line NOTIFY changed)
    Q_PROPERTY(bool warns READ warns NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool offersUpdate READ offersUpdate NOTIFY changed)
    Q_PROPERTY(bool offersCheck READ offersCheck NOTIFY changed)
    Q_PROPERTY(bool offersNotes READ offersNotes NOTIFY changed)
    Q_PROPERTY(QString notesLabel READ notesLabel CONSTANT)
    Q_PROPERTY(QString updateLabel READ updateLabel CONSTANT)
    Q_PROPERTY(QString checkLabel READ checkLabel CONSTANT)

public:
    // What the card reads of the updater.
    struct State {
        std::optional<QString> available;
        std::optional<UpdatePhase> phase;
        std::optional<QDateTime> checked;
        bool checking = false;
        bool unreachable = false;
        QString current;
    };

    // `showNotes` opens the window of the release notes.
    UpdatesCard(Updater& updater, std::function<void()> showNotes, QObject* parent = nullptr);
    // A card that shows one state and never changes, whose buttons do
    // nothing: the sample a picture of the page shows.
    explicit UpdatesCard(State fixed, QObject* parent = nullptr);

    static QString title();
    QString line() const { return line(state()); }
    // The sentence for a state; the check's time of day in the system
    // locale's short format.
    static QString line(const State& state);
    bool warns() const { return warns(state()); }
    static bool warns(const State& state);
    bool busy() const { return busy(state()); }
    // Downloading, checking or installing a release, or looking at the feed.
    static bool busy(const State& state);
    bool offersUpdate() const { return !busy() && state().available.has_value(); }
    bool offersCheck() const { return !busy() && !state().available.has_value(); }
    // What is new is offered beside "Check now" only.
    bool offersNotes() const { return offersCheck(); }
    static QString notesLabel();
    static QString updateLabel();
    static QString checkLabel();

    Q_INVOKABLE void updateNow();
    Q_INVOKABLE void check();
    Q_INVOKABLE void showNotes() const;

signals:
    void changed();

private:
    State state() const;

    Updater* updater_ = nullptr;
    std::optional<State> fixed_;
    std::function<void()> showNotes_;
};
