#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

// Which way a file travels.
enum class TransferDirection {
    // A browser download growing in a local folder.
    download,
    // A file arriving from a cloud drive.
    driveDownload,
    // A file going up to a cloud drive.
    driveUpload,
};

// One file transfer the notch shows while it runs and a while after: the
// record and the three texts of its row (heading, status line, hint). A
// speed or time left that is not a finite number is treated as absent.
struct Transfer {
    struct State {
        enum class Kind {
            active,
            done,
            failed,
        };
        Kind kind = Kind::active;
        // Why it failed; empty unless failed.
        QString reason;

        static State active() { return {}; }
        static State done() { return {Kind::done, {}}; }
        static State failed(QString reason) { return {Kind::failed, std::move(reason)}; }
        bool operator==(const State&) const = default;
    };

    // "download", "driveDownload", "driveUpload".
    static QString directionName(TransferDirection direction);
    static std::optional<TransferDirection> directionNamed(QStringView name);

    // An active transfer whose progress has not moved this long is stalled.
    static constexpr std::chrono::seconds stalledAfter{60};

    QString id;
    QString name;
    TransferDirection direction = TransferDirection::download;
    // The browser's or cloud service's display name.
    std::optional<QString> via;
    // Progress from 0 to 1.
    std::optional<double> fraction;
    qint64 bytesDone = 0;
    std::optional<qint64> bytesTotal;
    // Bytes per second.
    std::optional<double> speed;
    // Seconds left.
    std::optional<double> eta;
    State state;
    QDateTime started;
    std::optional<QDateTime> finished;
    // When progress last moved; the start until then.
    QDateTime lastChange;
    QUrl fileURL;
    // Waiting for its turn at the cloud service.
    bool queued = false;

    bool isActive() const { return state.kind == State::Kind::active; }

    // "Downloading · Chrome", "Downloaded", "From Google Drive", "To the cloud".
    QString heading() const;
    // "Failed: …", "Done · 2 MB", "45% · 1.2 MB/s · 3 min left",
    // "45% · No progress for 2 min", "Starting…".
    QString line(const QDateTime& now) const;
    // An arrow, up for uploads, down otherwise, and the percentage.
    QString hint() const;

    bool operator==(const Transfer&) const = default;
};
