#pragma once

#include "Cuewell/updater/InstalledBundle.h"
#include "Cuewell/updater/ReleaseNotes.h"
#include "Cuewell/updater/UpdateError.h"
#include "Cuewell/updater/UpdatePhase.h"
#include "Cuewell/updater/UpdateRelease.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/files/FolderRenames.h"
#include "Platform/result/Result.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

// Keeps the installed release tree current: looks at the release feed 20 s
// after start, every 600 s, 15 s after the computer wakes and when the
// status menu opens (these two only when the last check is over a minute
// old); a newer release is downloaded, proven (checksum, version and the
// release key's signature) and staged beside the running tree, where it
// waits for a quiet moment: the host's busy hook is asked every 10 s (every
// 0.5 s once the user asked to update now), and when nothing holds it back
// (after "update now", nothing but a call) the tree's "Contents" is swapped
// for the new one and the program restarts into it. Lives on the GUI
// thread; every timer and wait runs on the shared clock.
class Updater : public QObject {
    Q_OBJECT
public:
    using Release = UpdateRelease;
    using Phase = UpdatePhase;

    static constexpr platform::Milliseconds checkInterval{600'000};
    static constexpr platform::Milliseconds firstCheckDelay{20'000};
    static constexpr platform::Milliseconds checkAfterWake{15'000};
    // checkIfStale() checks once the last check began longer ago than this.
    static constexpr platform::Milliseconds staleAfter{60'000};
    // The longest download of a record that names no size.
    static constexpr qint64 defaultSizeLimit = qint64(1) * 1024 * 1024 * 1024;
    // A staged update waits in slices of this; the busy hook is asked after
    // slicesPerAsk of them, or after the slice under way and one more once
    // the user asked to update now, and then after every slice.
    static constexpr platform::Milliseconds waitSlice{500};
    static constexpr int slicesPerAsk = 20;
    // The one busy reason that holds an update back even after the user
    // asked for it.
    static QString callRunning() { return QStringLiteral("a call is running"); }

    // What the updater works on: the built-in feed address, the running
    // tree, the release keys it trusts and the renames that swap the tree
    // (the system's when none are given).
    struct Origin {
        std::optional<QUrl> builtInFeed;
        InstalledBundle bundle;
        QList<QByteArray> keys;
        platform::FolderRenames* renames = nullptr;
    };

    Updater(platform::Defaults& defaults, Origin origin, QObject* parent = nullptr);
    ~Updater() override;

    // The running version.
    QString current() const { return origin_.bundle.version; }
    // The version this launch was updated from, once: reads and removes
    // "cuewell.updatedFrom" and gives it when it differs from `current`.
    std::optional<QString> justUpdated();
    // The release notes in a text, and those built into the program.
    static QList<ReleaseNotes> parse(const QString& text) { return ReleaseNotes::parse(text); }
    static QList<ReleaseNotes> allNotes() { return ReleaseNotes::read(); }
    // The built-in notes of the versions after `since` up to the running
    // one, at most five.
    QList<ReleaseNotes> notes(const QString& since) const {
        return ReleaseNotes::between(allNotes(), since, current());
    }

    // The newer release the last successful check found.
    const std::optional<Release>& available() const { return available_; }
    // Where the current attempt stands; none before the first one.
    const std::optional<Phase>& phase() const { return phase_; }
    // When a check last obtained a record.
    const std::optional<QDateTime>& checked() const { return checked_; }
    // A check's request is in flight.
    bool checking() const { return checking_; }
    // The last finished check obtained no usable record.
    bool unreachable() const { return unreachable_; }
    // When check() last began; none before the first.
    const std::optional<QDateTime>& lastCheck() const { return lastCheck_; }
    // The staged tree's "<name>.app" once an attempt reached `waiting`.
    const std::optional<QString>& staged() const { return staged_; }

    // The feed's base address: "updateFeed" when it holds an absolute
    // address, else the built-in one.
    std::optional<QUrl> feed() const;
    static bool isNewer(const QString& a, const QString& b);
    bool canSelfUpdate() const { return origin_.bundle.canSelfUpdate(); }

    // Hooks the host sets before start(); asked while a staged update waits
    // to be installed.
    std::function<std::optional<QString>()> busyWith;
    std::function<void(const Release&)> onWaiting;
    std::function<void(const Release&)> onInstalling;
    // The tree could not be exchanged after onInstalling: the running
    // version goes on, and the phase holds the reason.
    std::function<void(const Release&, const QString& reason)> onInstallFailed;
    std::function<QCoro::Task<>()> beforeRestart;
    // What a successful install ends in, once "cuewell.updatedFrom" is
    // stored and beforeRestart has returned: relaunch() of the tree by
    // default; tests put their own.
    std::function<void()> restart;

    // Starts the relauncher for the bundle, arms the exit fallback and asks
    // the application to quit the normal way.
    static void relaunch(const QString& bundle);

    // Arms the repeating check and the first one, and removes what earlier
    // runs left staged beside the tree and in it (the tree an update
    // replaced, or one an interrupted swap left); called once.
    void start();
    // The computer woke from sleep: checkIfStale() after checkAfterWake.
    void woke();
    // One check of the feed; returns at once.
    void check();
    // check() when the last one began more than staleAfter ago.
    void checkIfStale();
    // Asks for the update at once, for the rest of the run: a staged update
    // installs within about a second unless a call runs; with nothing
    // staged the newer release is downloaded (whether or not the tree may be
    // replaced, and even when that record failed its proofs before) and
    // installs once staged.
    void updateNow();

signals:
    void availableChanged();
    void phaseChanged();
    void checkedChanged();
    void checkingChanged();
    void unreachableChanged();

private:
    void found(const std::optional<Release>& record);
    void attempt(const Release& release, const QUrl& feed);
    void downloaded(const Release& release, const QString& zip, const platform::Outcome<UpdateError>& fetched);
    void proven(const Release& release, const platform::Result<QString, UpdateError>& staged);
    void download(const Release& release, bool asked);
    void fail(const Release& release, const UpdateError& error, bool proofFailed);
    QCoro::Task<> waitThenInstall(Release release);
    QCoro::Task<> install(Release release);
    QUrl archiveAddress(const Release& release, const QUrl& feed) const;

    template <typename T>
    void assign(T& field, const T& value, void (Updater::*changed)()) {
        if (field != value) {
            field = value;
            emit(this->*changed)();
        }
    }

    platform::Defaults& defaults_;
    Origin origin_;
    QNetworkAccessManager network_;
    std::optional<Release> available_;
    std::optional<Phase> phase_;
    std::optional<QDateTime> checked_;
    bool checking_ = false;
    bool unreachable_ = false;
    std::optional<QDateTime> lastCheck_;
    std::optional<QString> staged_;
    // The record whose archive last failed its checksum or proofs.
    std::optional<Release> refused_;
    bool started_ = false;
    // The folder of the attempt under way (its download), removed when the
    // attempt ends or the updater goes.
    std::optional<QString> attemptFolder_;
    // The user asked to update now; never cleared in a run.
    bool now_ = false;
    // The proofs of the attempt under way, run on the thread pool.
    QFuture<platform::Result<QString, UpdateError>> proving_;
};
