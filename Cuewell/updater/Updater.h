#pragma once

#include "Cuewell/updater/InstalledBundle.h"
#include "Cuewell/updater/UpdateError.h"
#include "Cuewell/updater/UpdatePhase.h"
#include "Cuewell/updater/UpdateRelease.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"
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
// waits. Lives on the GUI thread; every timer runs on the shared clock.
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

    // What the updater works on: the built-in feed address, the running
    // tree and the release keys it trusts.
    struct Origin {
        std::optional<QUrl> builtInFeed;
        InstalledBundle bundle;
        QList<QByteArray> keys;
    };

    Updater(platform::Defaults& defaults, Origin origin, QObject* parent = nullptr);
    ~Updater() override;

    // The running version.
    QString current() const { return origin_.bundle.version; }
    // The version this launch was updated from, once: reads and removes
    // "cuewell.updatedFrom" and gives it when it differs from `current`.
    std::optional<QString> justUpdated();
    // The release notes of the versions after `version`; this build keeps
    // none.
    static QStringList notes(const QString& version);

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
    std::function<QCoro::Task<>()> beforeRestart;

    // Arms the repeating check and the first one, and removes what earlier
    // runs left staged beside the tree; called once.
    void start();
    // The computer woke from sleep: checkIfStale() after checkAfterWake.
    void woke();
    // One check of the feed; returns at once.
    void check();
    // check() when the last one began more than staleAfter ago.
    void checkIfStale();
    // Asks for the update at once: downloads the newer release when nothing
    // is staged, whether or not the tree may be replaced, and even when that
    // record failed its proofs before.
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
    // The proofs of the attempt under way, run on the thread pool.
    QFuture<platform::Result<QString, UpdateError>> proving_;
};
