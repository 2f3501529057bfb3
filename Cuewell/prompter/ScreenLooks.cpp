/*
 * Looks at the screen, keeps the newest picture in the working folder and sends it to the
 * back-end. The timer's `tick` comments once the screen has changed and come to rest,
 * `askForComment` does so at the user's wish, and `freshShot` gives a picture not yet sent to go
 * along with something else. All share `shot_`, `shotSent_` and `screenMoved_`. The looks are
 * coroutines, so after each wait they check that the object lives, the call is active and `round_`
 * is unchanged before touching that state.
 */
#include "Cuewell/prompter/ScreenLooks.h"

#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/PrompterLogging.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Platform/files/DurableReplace.h"

#include <QDir>
#include <QPointer>
#include <QScopeGuard>

#include <cstdlib>

namespace {

std::chrono::nanoseconds uptime() {
    return platform::Clock::shared().uptime();
}

// Writes the picture whole or not at all, readable by the user alone.
platform::Outcome<> writePrivately(const QString& path, const QByteArray& data) {
    if (const auto replaced = platform::replaceDurably(path, data); !replaced) {
        return platform::fail(replaced.error().description());
    }
    return {};
}

}  // namespace

ScreenLooks::ScreenLooks(Facts facts, StatusSink status, Send send)
    : send(std::move(send)), facts_(std::move(facts)), status_(std::move(status)) {}

// From 0 for equal to 1 for opposite. Four bytes of which two differ by 51 give 102 / 1020 = 0.1.
// Empty or unequally long data counts as wholly different, so a picture is never skipped for lack
// of something to compare.
double ScreenLooks::difference(const QByteArray& a, const QByteArray& b) {
    if (a.isEmpty() || a.size() != b.size()) {
        return 1.0;
    }
    long long sum = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Without the unsigned step a byte of 200 could read as -56 where char is signed.
        sum += std::abs(int(quint8(a.at(i))) - int(quint8(b.at(i))));
    }
    return double(sum) / (double(a.size()) * 255.0);
}

// True only when a new picture was stored; an unchanged screen, a refusal and a stale look all
// give false.
QCoro::Task<bool> ScreenLooks::grabScreen(bool force) {
    const QString folder = facts_.workingFolder();
    if (!facts_.active() || folder.isEmpty() || !PrompterHost::grabScreen) {
        co_return false;
    }
    const QPointer<ScreenLooks> self(this);
    const int round = round_;
    // A look that ends after the session stopped, or after watching stopped
    // and started again, stores nothing.
    const auto stale = [&] { return !self || round != self->round_ || !self->facts_.active(); };
    const auto refused = [this](const QString& reason) {
        // Told once, not at every tick. A stored picture clears the flag, so a later refusal is
        // shown again.
        if (!screenDenied_) {
            screenDenied_ = true;
            qCInfo(lcPrompter).noquote() << QStringLiteral("prompter: no look at the screen (") + reason + u')';
            status_(PrompterStatus::noScreenLooks(PrompterHost::appName, reason));
        }
        return false;
    };
    ++looking_;
    // Runs on every way out, so a failed look cannot leave `looking_` raised and stop all later
    // ticks.
    const auto done = qScopeGuard([self] {
        if (self) {
            --self->looking_;
        }
    });
    QCoro::Task<platform::Result<PrompterHost::ScreenLook>> taking = PrompterHost::grabScreen();
    const platform::Result<PrompterHost::ScreenLook> look = co_await std::move(taking);
    if (stale()) {
        co_return false;
    }
    if (!look) {
        co_return refused(look.error().message);
    }
    // Compared with the last stored picture, not the last look, so slow changes add up until they
    // count. Testing before the encoding spares that work.
    if (!force && shot_ && difference(shot_->thumb, look->thumb) < sameScreen) {
        co_return false;
    }
    QByteArray picture;
    if (look->jpeg) {
        QCoro::Task<QByteArray> encoding = look->jpeg();
        picture = co_await std::move(encoding);
    }
    if (stale() || picture.isEmpty()) {
        co_return false;
    }
    // Three names are used in turn: pictures 1, 2, 3, 4 go to screen-1, screen-2, screen-0,
    // screen-1. A path already sent thus keeps its picture while the next two are stored.
    ++shots_;
    const QString path =
        QDir(folder).filePath(QStringLiteral("screen-") + QString::number(shots_ % 3) + QStringLiteral(".jpg"));
    if (const platform::Outcome<> written = writePrivately(path, picture); !written) {
        co_return refused(written.error().message);
    }
    shot_ = Shot{path, look->thumb};
    screenMoved_ = true;
    screenDenied_ = false;
    co_return true;
}

void ScreenLooks::startWatching() {
    if (timer_.isPending()) {
        return;
    }
    screenMoved_ = false;
    shot_.reset();
    shotSent_.reset();
    grabScreen(false);
    timer_ = platform::Clock::shared().every(lookEvery, this, [this] { tick(); });
}

void ScreenLooks::stopWatching() {
    timer_.cancel();
    shot_.reset();
    screenMoved_ = false;
    // Makes a look still under way stale, even if watching starts again before it ends.
    ++round_;
}

QCoro::Task<> ScreenLooks::tick() {
    // A look still under way (a slow display) is not doubled: the next
    // tick looks again.
    if (!facts_.active() || !facts_.watch() || looking_ > 0) {
        co_return;
    }
    const QPointer<ScreenLooks> self(this);
    QCoro::Task<bool> looking = grabScreen(false);
    const bool changed = co_await std::move(looking);
    // A look that stored a new picture means the screen is still moving, so the comment waits for
    // a later look that stores none.
    if (!self || !facts_.active() || !facts_.watch() || changed || !screenMoved_ || !shot_) {
        co_return;
    }
    // When it is too soon or the back-end is busy, `screenMoved_` stays set and the next tick
    // tries again.
    const bool rested = !lastComment_ || uptime() - *lastComment_ > commentsApart;
    if (!rested || !facts_.backEndFree()) {
        co_return;
    }
    comment(QStringLiteral("→ SCREEN"));
}

void ScreenLooks::commentOnScreen() {
    // The look runs on by itself; what it comes to is the comment.
    askForComment();
}

QCoro::Task<> ScreenLooks::askForComment() {
    if (!facts_.active() || facts_.mode() != PrompterMode::meeting) {
        co_return;
    }
    const QPointer<ScreenLooks> self(this);
    const int round = round_;
    QCoro::Task<bool> looking = grabScreen(true);
    // The result is not needed: if this look fails, an earlier picture still serves.
    co_await std::move(looking);
    if (!self || round != round_ || !facts_.active()) {
        co_return;
    }
    if (!shot_) {
        status_(PrompterStatus::noScreenYet(PrompterHost::appName));
        co_return;
    }
    comment(
        QStringLiteral("→ SCREEN (the user asked: comment on what is on screen now; always answer, at most 25 words)"));
}

// Needs `shot_` to be set, as both callers check. A comment the user asked for also restarts the
// wait before the next automatic one.
void ScreenLooks::comment(const QString& instruction) {
    screenMoved_ = false;
    lastComment_ = uptime();
    shotSent_ = shot_->thumb;
    send(instruction, {shot_->path});
}

QStringList ScreenLooks::freshShot() {
    if (!facts_.watch() || !shot_) {
        return {};
    }
    if (shotSent_ && difference(*shotSent_, shot_->thumb) <= sameScreen) {
        return {};
    }
    // Marked as sent on being handed out, so a second call without a new picture returns nothing.
    shotSent_ = shot_->thumb;
    return {shot_->path};
}
