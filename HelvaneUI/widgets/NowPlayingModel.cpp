/*
 * Keeps the playing track, its cover and its lyric up to date by asking the host in a coroutine
 * loop, and passes the user's commands back. restart() ends the running loop and queues a new one
 * if runs() allows it; each loop carries a generation number, and stop() raises the current one so
 * that older loops end themselves. Answers go through take() and setTrack(), which also feed the
 * lyric strip and the seek bar's clock. Play, pause and seek change the local track at once,
 * without waiting for the next answer.
 */
#include "HelvaneUI/widgets/NowPlayingModel.h"

#include "HelvaneUI/widgets/MediaCommand.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Answers for the same title are ignored this long after a seek made here.
constexpr qint64 seekGraceMs = 1500;
// The rest after each answer.
constexpr platform::Milliseconds restAfterAnswer{700};
// At most ten redraws a second of the seek bar.
constexpr platform::Milliseconds seekBarRedraw{100};

}  // namespace

NowPlayingModel::NowPlayingModel(QObject* parent) : QObject(parent), cover_(new CoverArt(this)) {
    connect(cover_, &CoverArt::pictureChanged, this, &NowPlayingModel::artChanged);
    // A tapped line goes through seek() here, so it sends the same command and starts the same
    // grace time as the seek bar.
    strip_ = new LyricStrip(
        lyricsFirst_, [this](double seconds) { seek(seconds); }, this);
}

NowPlayingModel::~NowPlayingModel() {
    // A waiting refresh is woken while the members still exist, because it calls unpark() on its
    // way out.
    stop();
}

void NowPlayingModel::preview(std::optional<NowPlaying> track, std::optional<QList<LyricLine>> lines, QImage art) {
    // Filled in directly, with no call to the host.
    setTrack(std::move(track));
    setLines(std::move(lines));
    cover_->preview(art);
}

void NowPlayingModel::setLyricsFirst(bool lyricsFirst) {
    if (lyricsFirst_ == lyricsFirst) {
        return;
    }
    lyricsFirst_ = lyricsFirst;
    // The new strip is in place and holds the lyric before the signal, so whoever reads it then
    // gets a complete one. The old strip outlives the signal, since bindings may refer to it until
    // they have read the new one.
    LyricStrip* old = std::exchange(strip_, new LyricStrip(
                                                lyricsFirst_, [this](double seconds) { seek(seconds); }, this));
    showLyric();
    emit lyricsFirstChanged();
    old->deleteLater();
}

void NowPlayingModel::setContext(const CanvasContext& context) {
    if (context_ == context) {
        return;
    }
    context_ = context;
    emit contextChanged();
    restart();
}

void NowPlayingModel::setStaticRender(bool staticRender) {
    if (staticRender_ == staticRender) {
        return;
    }
    staticRender_ = staticRender;
    emit staticRenderChanged();
    strip_->setStill(staticRender_);
    // The redraw clock depends on this flag, and setTrack() will not restart it while the track is
    // unchanged.
    follow();
    restart();
}

void NowPlayingModel::setShown(bool shown) {
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    emit shownChanged();
    restart();
}

void NowPlayingModel::componentComplete() {
    complete_ = true;
    restart();
}

bool NowPlayingModel::runs() const {
    // A host that cannot say what is playing gets no refresh at all.
    return complete_ && shown_ && !staticRender_ && bool(context_.provider().nowPlaying);
}

void NowPlayingModel::restart() {
    // Stopping comes first even when nothing new will start, so two refreshes never run for one
    // widget.
    stop();
    if (!runs()) {
        return;
    }
    // The refresh starts once the widget has settled in its window, which
    // may yet make it a still picture or take it off screen.
    const quint64 generation = generation_;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            // Between queuing and running, another restart may have raised the generation, or the
            // widget may have been hidden.
            if (within(generation) && runs()) {
                refresh(generation);
            }
        },
        Qt::QueuedConnection);
}

void NowPlayingModel::stop() {
    // The number must rise before the wake below, or the resumed refresh would take itself as
    // still wanted and carry on.
    ++generation_;
    resting_.cancel();
    // The member is emptied before resuming, so code that runs during the wake finds no stale
    // wait.
    if (const std::shared_ptr<breakablewait::Wake> waiting = std::exchange(waiting_, {})) {
        // The refresh resumes here, sees it is over and ends.
        waiting->resume();
    }
}

void NowPlayingModel::park(const std::shared_ptr<breakablewait::Wake>& wake) {
    waiting_ = wake;
}

void NowPlayingModel::unpark(const std::shared_ptr<breakablewait::Wake>& wake) {
    // A newer refresh may have parked its own wait by now, and that one must stay breakable.
    if (waiting_ == wake) {
        waiting_.reset();
    }
}

// Waits for a host call in a way stop() can break off. relay() puts the result in the shared
// answer and the wait is skipped if it is already there. An empty result means the wait was broken
// off before the host answered.
template <typename T>
QCoro::Task<std::optional<T>> NowPlayingModel::answerOf(QCoro::Task<T> call, const CanvasProvider& host,
                                                        quint64 generation) {
    auto answer = std::make_shared<breakablewait::Answer<T>>();
    breakablewait::relay(std::move(call), answer, host);
    if (!answer->value && within(generation)) {
        park(answer->wake);
        breakablewait::Parked parked(*answer->wake);
        co_await parked;
        unpark(answer->wake);
    }
    co_return std::move(answer->value);
}

QCoro::Task<> NowPlayingModel::rest(quint64 generation) {
    if (!within(generation)) {
        co_return;
    }
    auto wake = std::make_shared<breakablewait::Wake>();
    park(wake);
    // Either this timer or stop() ends the rest; stop() also cancels the timer.
    resting_ = platform::Clock::shared().after(restAfterAnswer, this, [wake] { wake->resume(); });
    breakablewait::Parked parked(*wake);
    co_await parked;
    unpark(wake);
}

// Every wait of the refresh is broken off when the widget stops showing it
// or goes, so after each one the refresh checks that it is still wanted
// before it touches the widget.
QCoro::Task<> NowPlayingModel::refresh(quint64 generation) {
    const QPointer<NowPlayingModel> self(this);
    // The copy keeps the host's functions alive across the waits, even if the context is replaced
    // meanwhile.
    const CanvasProvider provider = context_.provider();
    while (self && within(generation)) {
        // Each task is named before it is awaited: GCC 12 destroys some
        // temporaries of a co_await expression twice.
        auto asking = answerOf(provider.nowPlaying(), provider, generation);
        std::optional<std::optional<NowPlaying>> answer = co_await std::move(asking);
        // The outer optional is empty when the wait was broken off; an empty inner one is a real
        // answer, that nothing is playing, and goes on to take().
        if (!self || !within(generation) || !answer) {
            co_return;
        }
        take(std::move(*answer));
        cover_->show(track_ ? track_->artworkUrl : std::nullopt);
        if (track_ && provider.lyrics && within(generation)) {
            const QString key = lyricKey(*track_);
            // The lyric is asked for once per title and artist, not on each round. The key is
            // stored before the wait and the old lines are dropped, so the previous track's lyric
            // does not show under the new title.
            if (key != lyricsFor_) {
                lyricsFor_ = key;
                setLines(std::nullopt);
                std::optional<std::optional<QList<LyricLine>>> lines = co_await answerOf(
                    provider.lyrics(track_->title, track_->artist, track_->duration), provider, generation);
                // The widget must be known to exist before the key is cleared, as that touches a
                // member.
                if (!self) {
                    co_return;
                }
                if (!lines || !within(generation)) {
                    // Broken off: the lyric is asked for again when the
                    // widget is back.
                    lyricsFor_.clear();
                    co_return;
                }
                // No lyric becomes an empty list, which keeps "none found" apart from the empty
                // optional that stands for "not answered yet".
                setLines(std::move(*lines).value_or(QList<LyricLine>()));
            }
        }
        auto resting = rest(generation);
        co_await std::move(resting);
    }
}

void NowPlayingModel::take(std::optional<NowPlaying> answer) {
    const QDateTime now = platform::Clock::shared().now();
    // The limit is inclusive: an answer 1500 ms after the seek still counts as within the grace
    // time, one at 1501 ms does not.
    const bool inGrace = seekedAt_ && seekedAt_->msecsTo(now) <= seekGraceMs;
    // The host may still report the position from before the seek, which would make the bar jump
    // back. Another title, or nothing playing, is taken at once.
    if (answer && inGrace && track_ && track_->title == answer->title) {
        return;
    }
    setTrack(std::move(answer));
}

void NowPlayingModel::setTrack(std::optional<NowPlaying> track) {
    if (track_ == track) {
        return;
    }
    track_ = std::move(track);
    // The strip and the redraw clock are brought in line before the signals, so listeners find
    // them matching the new track.
    showLyric();
    follow();
    emit trackChanged();
    emit seekPositionChanged();
}

void NowPlayingModel::setLines(std::optional<QList<LyricLine>> lines) {
    if (lines_ == lines) {
        return;
    }
    lines_ = std::move(lines);
    showLyric();
    emit linesChanged();
}

void NowPlayingModel::showLyric() {
    if (track_ && hasLyrics()) {
        strip_->show(*track_, *lines_);
    } else {
        // An empty list clears the strip, so lines of an earlier track do not linger.
        strip_->show(track_.value_or(NowPlaying{}), {});
    }
}

QString NowPlayingModel::lyricKey(const NowPlaying& track) {
    // The separator keeps the two parts apart: "AB" by "C" and "A" by "BC" give different keys.
    return track.title + QChar(u'\u001F') + track.artist;
}

QString NowPlayingModel::heading() const {
    return track_ ? track_->app : QCoreApplication::translate("NowPlayingModel", "Now playing");
}

QString NowPlayingModel::nothingText() {
    return QCoreApplication::translate("NowPlayingModel", "Nothing is playing");
}

QString NowPlayingModel::playSymbol() const {
    return playing() ? u"pause.fill"_s : u"play.fill"_s;
}

double NowPlayingModel::artScale() const {
    return playing() ? 1.0 : 0.88;
}

QString NowPlayingModel::playLabel() const {
    return playing() ? QCoreApplication::translate("NowPlayingModel", "Pause")
                     : QCoreApplication::translate("NowPlayingModel", "Play");
}

QString NowPlayingModel::previousLabel() {
    return QCoreApplication::translate("NowPlayingModel", "Previous track");
}

QString NowPlayingModel::nextLabel() {
    return QCoreApplication::translate("NowPlayingModel", "Next track");
}

bool NowPlayingModel::hasSeekBar() const {
    // The callers below rely on this check before they read the duration or divide by it.
    return track_ && track_->duration && *track_->duration > 0 && track_->position;
}

std::optional<double> NowPlayingModel::shownPosition() const {
    // While the bar is dragged, the finger's position wins over the running one.
    if (dragging_) {
        return dragging_;
    }
    return track_ ? track_->positionAt(platform::Clock::shared().now()) : std::nullopt;
}

double NowPlayingModel::seekFill() const {
    if (!hasSeekBar()) {
        return 0;
    }
    // At 50 s of 200 s this is 0.25; a position past the end fills the bar and no more.
    return std::clamp(shownPosition().value_or(0) / *track_->duration, 0.0, 1.0);
}

QString NowPlayingModel::elapsedText() const {
    return hasSeekBar() ? trackClock(shownPosition().value_or(0)) : QString();
}

QString NowPlayingModel::remainingText() const {
    if (!hasSeekBar()) {
        return {};
    }
    // At 50 s of 200 s this reads "-2:30"; a position past the end stays at "-0:00".
    return u"-"_s + trackClock(std::max(0.0, *track_->duration - shownPosition().value_or(0)));
}

void NowPlayingModel::follow() {
    // The old timer goes first, so at most one runs. Call this after any change to the track, the
    // drag or the still state, since they decide whether the bar moves by itself.
    ticking_.cancel();
    if (playing() && !dragging_ && !staticRender_ && hasSeekBar()) {
        // The tick stores nothing: the position is worked out from the clock when the properties
        // are read again.
        ticking_ = platform::Clock::shared().every(seekBarRedraw, this, [this] { emit seekPositionChanged(); });
    }
}

void NowPlayingModel::send(const QString& command) const {
    if (const CanvasProvider::PathAction& mediaCommand = context_.provider().mediaCommand) {
        mediaCommand(command);
    }
}

void NowPlayingModel::previous() {
    send(mediacommand::previous());
}

void NowPlayingModel::next() {
    send(mediacommand::next());
}

void NowPlayingModel::playPause() {
    // The command goes out even with no track known; only the local change needs one.
    send(mediacommand::playPause());
    if (!track_) {
        return;
    }
    NowPlaying toggled = *track_;
    const QDateTime now = platform::Clock::shared().now();
    // The position is brought up to now and sampled anew before the state flips, so time counts
    // from this moment and not from the older sample.
    toggled.position = track_->positionAt(now);
    toggled.sampledAt = now;
    toggled.playing = !track_->playing;
    setTrack(std::move(toggled));
}

void NowPlayingModel::seek(double seconds) {
    send(mediacommand::seek(seconds));
    const QDateTime now = platform::Clock::shared().now();
    if (track_) {
        NowPlaying moved = *track_;
        moved.position = seconds;
        moved.sampledAt = now;
        setTrack(std::move(moved));
    }
    // Starts the grace time in which take() ignores answers for the same title.
    seekedAt_ = now;
}

void NowPlayingModel::dragTo(double x, double width) {
    if (!hasSeekBar()) {
        return;
    }
    const double duration = *track_->duration;
    // With 200 s in a bar 300 wide, x = 75 gives 50 s, and x = -10 gives 0. The width counts as at
    // least 1, which avoids dividing by zero. Nothing is sent to the host until the drag ends.
    dragging_ = std::clamp(duration * x / std::max(width, 1.0), 0.0, duration);
    follow();
    emit draggingChanged();
    emit seekPositionChanged();
}

void NowPlayingModel::endDrag() {
    // The drag is cleared before the seek, so the position shown comes from the track again. A
    // second call finds no drag and does nothing.
    if (const std::optional<double> dropped = std::exchange(dragging_, std::nullopt)) {
        seek(*dropped);
        // Called here as well because setTrack() skips it when the track comes out equal.
        follow();
        emit draggingChanged();
        emit seekPositionChanged();
    }
}

void NowPlayingModel::cancelDrag() {
    if (dragging_) {
        // No seek is sent, so the bar returns to the track's own position.
        dragging_.reset();
        follow();
        emit draggingChanged();
        emit seekPositionChanged();
    }
}
