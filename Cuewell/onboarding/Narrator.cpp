#include "Cuewell/onboarding/Narrator.h"

#include "Platform/audio/OutputLevel.h"
#include "Platform/audio/PulseOutputLevel.h"
#include "Platform/audio/PulseSoundClips.h"
#include "Platform/audio/SoundClips.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/places/LaunchFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString mutedKey = QStringLiteral("tavro.voice.muted");
const QString clipExtension = QStringLiteral(".flac");
// An output below this volume counts as silent; `turnOn` raises one below
// `quiet` to `raised`.
constexpr double audible = 0.02;
constexpr double quiet = 0.1;
constexpr double raised = 0.35;

bool silentClips = false;

}  // namespace

Narrator::Narrator(platform::Defaults& defaults, QMap<QString, Part> parts, std::optional<QString> folder,
                   platform::SoundClips& clips, platform::OutputLevelWatch& output, platform::Clock& clock,
                   QObject* parent)
    : QObject(parent),
      defaults_(defaults),
      parts_(std::move(parts)),
      folder_(std::move(folder)),
      clips_(clips),
      output_(output),
      clock_(clock),
      muted_(defaults.flag(mutedKey, false)),
      macSilent_(isSilent(output.level())),
      outputMissing_(isMissing(output.level())) {
    // The output tells of every change it sees, so a voice button follows
    // the desktop's volume without waiting for its next check.
    connect(&output_, &platform::OutputLevelWatch::changed, this, &Narrator::look);
}

Narrator::~Narrator() {
    // A clip still being opened uses the clips, which may go after the
    // narrator: the opening ends first.
    for (QFutureWatcher<Opening>* watcher : std::as_const(preparing_)) {
        watcher->waitForFinished();
    }
    if (player_) {
        player_->stop();
    }
}

Narrator& Narrator::shared() {
    static platform::PulseSoundClips clips(QStringLiteral("Tavro narration"));
    static platform::PulseOutputLevel output;
    static Narrator narrator(platform::Defaults::standard(), parts(), folder(), clips, output,
                             platform::Clock::shared());
    return narrator;
}

std::optional<QString> Narrator::folder() {
    static const std::optional<QString> found = []() -> std::optional<QString> {
        if (qEnvironmentVariableIsSet("CUEWELL_VOICE")) {
            return qEnvironmentVariable("CUEWELL_VOICE");
        }
        // The build tree keeps the narration beside the program, an
        // installed tree in its share folder. Both are reached through the
        // folders held open since the start, so a running program plays its
        // own clips even after an update replaced the installed tree.
        for (const QString& folder : {platform::LaunchFolder::program(), platform::LaunchFolder::above()}) {
            const QString candidate = folder + QStringLiteral("/share/tavro/Voice");
            if (QFileInfo(candidate).isDir()) {
                return candidate;
            }
        }
        return std::nullopt;
    }();
    return found;
}

const QMap<QString, Narrator::Part>& Narrator::parts() {
    static const QMap<QString, Part> index = [] {
        const std::optional<QString> where = folder();
        if (!where) {
            return QMap<QString, Part>();
        }
        QFile file(QDir(*where).filePath(QStringLiteral("voice.json")));
        if (!file.open(QIODevice::ReadOnly)) {
            return QMap<QString, Part>();
        }
        return narration::decodeIndex(file.readAll());
    }();
    return index;
}

bool Narrator::silent() {
    return silentClips;
}

void Narrator::setSilent(bool silent) {
    silentClips = silent;
}

platform::Result<QString> Narrator::clipPath(const QString& name) const {
    if (!folder_) {
        return platform::fail(QStringLiteral("no narration was found beside the program"));
    }
    if (!parts_.contains(name)) {
        return platform::fail(QStringLiteral("the narration has no clip named \"%1\"").arg(name));
    }
    return QDir(*folder_).filePath(name + clipExtension);
}

void Narrator::tell(const QString& name, const QString& why) {
    if (onTrouble) {
        onTrouble(name, why);
    }
    emit unheard(name, why);
}

void Narrator::prepare(const QString& name) {
    if (ready_.contains(name) || preparing_.contains(name)) {
        return;
    }
    const platform::Result<QString> path = clipPath(name);
    if (!path) {
        return;
    }
    const double gain = silentClips || muted_ ? 0.0 : 1.0;
    platform::SoundClips* clips = &clips_;
    // Decoding a clip and opening its stream take a moment; the GUI
    // thread only stores the result, through a watcher that goes with the
    // narrator, so nothing is handed to a narrator that is gone.
    auto* watcher = new QFutureWatcher<Opening>(this);
    preparing_.insert(name, watcher);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, name, watcher] {
        preparing_.remove(name);
        ready_.insert(name, watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([clips, path = *path, gain] { return open(*clips, path, gain); }));
}

Narrator::Opening Narrator::open(platform::SoundClips& clips, const QString& path, double gain) {
    auto opened = clips.open(path, gain);
    if (!opened) {
        return {nullptr, opened.error().message};
    }
    return {std::move(opened).value(), QString()};
}

Narrator::Opening Narrator::opening(const QString& name, const QString& path, double gain) {
    if (QFutureWatcher<Opening>* watcher = preparing_.take(name)) {
        // Said while it is still being opened: that opening is waited for
        // rather than made twice.
        watcher->disconnect(this);
        watcher->waitForFinished();
        Opening opened = watcher->result();
        watcher->deleteLater();
        return opened;
    }
    if (ready_.contains(name)) {
        return ready_.take(name);
    }
    return open(clips_, path, gain);
}

QString Narrator::say(const QString& name) {
    stop();
    const platform::Result<QString> path = clipPath(name);
    if (!path) {
        tell(name, path.error().message);
        return path.error().message;
    }
    const double gain = silentClips || muted_ ? 0.0 : 1.0;
    Opening opened = opening(name, *path, gain);
    if (opened.clip) {
        opened.clip->setGain(gain, std::chrono::milliseconds(0));
        opened.clip->play();
        player_ = std::move(opened.clip);
    }
    // The caller follows the clip's words by their times, heard or not: a
    // clip that cannot be played is said without sound.
    if (onSay) {
        onSay(name);
    }
    if (!player_) {
        tell(name, opened.trouble);
        return opened.trouble;
    }
    return QString();
}

void Narrator::stop() {
    if (!player_) {
        return;
    }
    std::shared_ptr<platform::SoundClip> old = std::move(player_);
    player_.reset();
    waiting_ = false;
    old->setGain(0, fade);
    // The delayed stop alone keeps the old clip until its fade is over.
    clock_.after(stopAfter, this, [old] { old->stop(); });
}

void Narrator::pause() {
    if (player_ && player_->playing()) {
        player_->pause();
        waiting_ = true;
    }
}

void Narrator::resume() {
    if (!waiting_) {
        return;
    }
    waiting_ = false;
    if (player_) {
        player_->play();
    }
}

void Narrator::setMuted(bool muted) {
    defaults_.set(mutedKey, muted);
    if (player_) {
        player_->setGain(muted ? 0.0 : 1.0, fade);
    }
    if (muted_ != muted) {
        muted_ = muted;
        emit mutedChanged();
    }
}

bool Narrator::isSilent(const platform::OutputLevel& level) {
    return isMissing(level) || level.muted || level.volume < audible;
}

bool Narrator::isMissing(const platform::OutputLevel& level) {
    return !level.server || !level.output;
}

void Narrator::look() {
    // The output answers from what it last saw and looks again meanwhile.
    output_.refresh();
    const platform::OutputLevel level = output_.level();
    const bool silentNow = isSilent(level);
    const bool missingNow = isMissing(level);
    if (silentNow != macSilent_ || missingNow != outputMissing_) {
        macSilent_ = silentNow;
        outputMissing_ = missingNow;
        emit macSilentChanged();
    }
}

void Narrator::turnOn() {
    setMuted(false);
    const platform::OutputLevel level = output_.level();
    if (!isSilent(level)) {
        return;
    }
    if (isMissing(level)) {
        return;
    }
    output_.unmute();
    if (level.volume < quiet) {
        output_.setVolume(raised);
    }
    look();
}
