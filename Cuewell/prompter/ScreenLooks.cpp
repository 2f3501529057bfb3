#include "Cuewell/prompter/ScreenLooks.h"

#include "Cuewell/ai/PrompterAI.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/PrompterStatus.h"
#include "Platform/log/AppLog.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSaveFile>

#include <cstdlib>

namespace {

std::chrono::nanoseconds uptime() {
    return platform::Clock::shared().uptime();
}

// Writes the picture atomically, readable by the user alone.
platform::Outcome<> writePrivately(const QString& path, const QByteArray& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return platform::fail(file.errorString());
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(data) != data.size() || !file.commit()) {
        return platform::fail(file.errorString());
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {};
}

}  // namespace

ScreenLooks::ScreenLooks(Prompter& prompter) : prompter_(prompter) {
    send = [this](const QString& instruction, const QStringList& images) {
        prompter_.send(PrompterKind::screen, instruction, std::nullopt, images);
    };
}

double ScreenLooks::difference(const QByteArray& a, const QByteArray& b) {
    if (a.isEmpty() || a.size() != b.size()) {
        return 1.0;
    }
    long long sum = 0;
    for (qsizetype i = 0; i < a.size(); ++i) {
        sum += std::abs(int(quint8(a.at(i))) - int(quint8(b.at(i))));
    }
    return double(sum) / (double(a.size()) * 255.0);
}

bool ScreenLooks::grabScreen(bool force) {
    const QString folder = prompter_.workingFolder();
    if (!prompter_.active() || folder.isEmpty() || !PrompterHost::grabScreen) {
        return false;
    }
    const auto refused = [&](const QString& reason) {
        if (!screenDenied_) {
            screenDenied_ = true;
            AppLog::info(QStringLiteral("prompter: no look at the screen (") + reason + u')');
            prompter_.setStatus(PrompterStatus::noScreenLooks(PrompterHost::appName, reason));
        }
        return false;
    };
    const platform::Result<PrompterHost::ScreenLook> look = PrompterHost::grabScreen();
    if (!look) {
        return refused(look.error().message);
    }
    if (!force && shot_ && difference(shot_->thumb, look->thumb) < sameScreen) {
        return false;
    }
    const QByteArray picture = look->jpeg ? look->jpeg() : QByteArray();
    if (picture.isEmpty()) {
        return false;
    }
    ++shots_;
    const QString path =
        QDir(folder).filePath(QStringLiteral("screen-") + QString::number(shots_ % 3) + QStringLiteral(".jpg"));
    if (const platform::Outcome<> written = writePrivately(path, picture); !written) {
        return refused(written.error().message);
    }
    shot_ = Shot{path, look->thumb};
    screenMoved_ = true;
    screenDenied_ = false;
    return true;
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
}

void ScreenLooks::tick() {
    if (!prompter_.active() || !prompter_.watch()) {
        return;
    }
    const bool changed = grabScreen(false);
    if (changed || !screenMoved_ || !shot_) {
        return;
    }
    const bool rested = !lastComment_ || uptime() - *lastComment_ > commentsApart;
    PrompterAI* backEnd = prompter_.ai_.get();
    if (!rested || !backEnd || backEnd->busy()) {
        return;
    }
    comment(QStringLiteral("→ SCREEN"));
}

void ScreenLooks::commentOnScreen() {
    if (!prompter_.active() || prompter_.mode() != QStringLiteral("meeting")) {
        return;
    }
    grabScreen(true);
    if (!shot_) {
        prompter_.setStatus(PrompterStatus::noScreenYet(PrompterHost::appName));
        return;
    }
    comment(
        QStringLiteral("→ SCREEN (the user asked: comment on what is on screen now; always answer, at most 25 words)"));
}

void ScreenLooks::comment(const QString& instruction) {
    screenMoved_ = false;
    lastComment_ = uptime();
    shotSent_ = shot_->thumb;
    send(instruction, {shot_->path});
}

QStringList ScreenLooks::freshShot() {
    if (!prompter_.watch() || !shot_) {
        return {};
    }
    if (shotSent_ && difference(*shotSent_, shot_->thumb) <= sameScreen) {
        return {};
    }
    shotSent_ = shot_->thumb;
    return {shot_->path};
}
