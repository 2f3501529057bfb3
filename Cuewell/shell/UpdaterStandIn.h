#pragma once

#include "Platform/defaults/Defaults.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Stands in for the self-updater until it is built. It keeps the updater's
// interface so the shell's menu, launch and callbacks stay in place, but it
// never finds a release: no update line shows and nothing is installed.
class UpdaterStandIn : public QObject {
    Q_OBJECT
public:
    // Where an update has got to; `failed` carries its message.
    struct Phase {
        enum class Kind {
            failed,
            downloading,
            verifying,
            waiting,
            installing
        };
        Kind kind = Kind::downloading;
        QString message;
        bool operator==(const Phase&) const = default;
    };
    struct Release {
        QString version;
        bool operator==(const Release&) const = default;
    };

    explicit UpdaterStandIn(platform::Defaults& defaults, QObject* parent = nullptr);

    // The running version; "0" when the build has none.
    static QString current();
    // The version this launch was updated from, once: reads and removes
    // "cuewell.updatedFrom" and gives it when it differs from `current`.
    std::optional<QString> justUpdated();
    // The release notes of the versions after `version`; none without a feed.
    static QStringList notes(const QString& version);

    std::optional<QDateTime> lastCheck;
    std::optional<Release> available;
    std::optional<Phase> phase;

    std::function<std::optional<QString>()> busyWith;
    std::function<void(const Release&)> onWaiting;
    std::function<void(const Release&)> onInstalling;
    std::function<QCoro::Task<>()> beforeRestart;

    // Records the time of the check; there is no feed to ask.
    void check();
    void start();
    void updateNow();

private:
    platform::Defaults& defaults_;
};
