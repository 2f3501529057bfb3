#pragma once

#include "Cuewell/prompter/PrompterMode.h"
#include "Platform/clock/Clock.h"

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

// Looks at the user's screen during a call: once when the user asks for a
// comment, and every 4 s while watching, when it offers a comment on a screen
// that changed and came to rest (never twice within 12 s). Looks are small
// JPEG files in the agents' working folder, used in turn as "screen-1.jpg",
// "screen-2.jpg", "screen-0.jpg"; a tiny grey thumbnail tells whether the
// screen changed. GUI thread only: the picture is read and encoded on
// worker threads, and a look that ends after watching stopped stores nothing.
class ScreenLooks : public QObject {
public:
    // The newest stored look: its file and its thumbnail.
    struct Shot {
        QString path;
        QByteArray thumb;
        bool operator==(const Shot&) const = default;
    };

    static constexpr std::chrono::milliseconds lookEvery{4000};
    static constexpr std::chrono::seconds commentsApart{12};
    // Thumbnails closer than this show the same screen.
    static constexpr double sameScreen = 0.03;
    static constexpr int thumbWidth = 32;
    static constexpr int thumbHeight = 18;
    static constexpr int pictureWidth = 1280;
    static constexpr int jpegQuality = 60;

    // What the looks read of the session.
    struct Facts {
        std::function<bool()> active;
        std::function<bool()> watch;
        std::function<PrompterMode()> mode;
        // The agents' working folder, where looks are stored.
        std::function<QString()> workingFolder;
        // The back-end is there and not busy with an answer.
        std::function<bool()> backEndFree;
    };
    // What the looks tell the session: a problem the user should read.
    using StatusSink = std::function<void(const QString&)>;
    // Where a request for a screen comment goes: the instruction and the
    // picture's file.
    using Send = std::function<void(const QString& instruction, const QStringList& images)>;

    ScreenLooks(Facts facts, StatusSink status, Send send);

    Send send;

    void startWatching();
    void stopWatching();
    bool watching() const { return timer_.isPending(); }
    // The user asks for a comment on the screen now.
    void commentOnScreen();
    // The picture to attach to a message: the newest look when the AI has
    // not seen it yet.
    QStringList freshShot();
    // One run of the watcher.
    QCoro::Task<> tick();
    // Takes one look; true when a new one was stored. The picture is read
    // and encoded away from the GUI thread.
    QCoro::Task<bool> grabScreen(bool force);
    // Looks are under way.
    bool looking() const { return looking_ > 0; }

    // How different two thumbnails are, from 0 (equal) to 1.
    static double difference(const QByteArray& a, const QByteArray& b);

    const std::optional<Shot>& shot() const { return shot_; }
    int shots() const { return shots_; }
    bool screenMoved() const { return screenMoved_; }

private:
    void comment(const QString& instruction);
    QCoro::Task<> askForComment();

    Facts facts_;
    StatusSink status_;
    platform::ScheduledWork timer_;
    std::optional<Shot> shot_;
    std::optional<QByteArray> shotSent_;
    int shots_ = 0;
    bool screenMoved_ = false;
    std::optional<std::chrono::nanoseconds> lastComment_;
    bool screenDenied_ = false;
    int looking_ = 0;
    // Moves on when watching stops: a look begun before finds it moved.
    int round_ = 0;
};
