/*
 * Hands out services whose calls are coroutines that either finish at once with a stored result or
 * suspend until the test settles them. A call puts a Pending slot in a queue of the shared State
 * while answers are held, then awaits that slot. The answer methods take slots from the front, so
 * calls are settled oldest first, and settling resumes the caller on the spot. The services share
 * State by pointer, so they can still be called after the player is destroyed.
 */
#include "ScriptedPlayer.h"

#include <utility>

namespace {

template <typename T>
struct Pending {
    std::optional<T> value;
    std::coroutine_handle<> waiting;

    // The value is stored before the handle is resumed because await_resume() reads it straight
    // away. Clearing `waiting` first means the handle cannot be resumed twice. With no waiter yet,
    // the value just stays, and await_ready() then skips the suspension.
    void settle(T answer) {
        value.emplace(std::move(answer));
        if (auto handle = std::exchange(waiting, {})) {
            handle.resume();
        }
    }
};

template <typename T>
struct AnswerOf {
    std::shared_ptr<Pending<T>> pending;

    bool await_ready() const noexcept { return pending->value.has_value(); }
    void await_suspend(std::coroutine_handle<> handle) noexcept { pending->waiting = handle; }
    // Moves the answer out, so a slot serves one await.
    T await_resume() { return std::move(*pending->value); }
};

}  // namespace

struct ScriptedPlayer::State {
    bool holdsAnswers = false;
    std::optional<NowPlaying> track;
    bool holdsLyrics = false;
    std::optional<QList<LyricLine>> lines;
    QList<std::shared_ptr<Pending<std::optional<NowPlaying>>>> answers;
    QList<std::shared_ptr<Pending<std::optional<QList<LyricLine>>>>> lyrics;
    int nowPlayingCalls = 0;
    QList<LyricRequest> lyricRequests;
    QStringList commands;
    // Weak, so that State does not itself keep the token alive.
    std::weak_ptr<int> token;
};

namespace {

// The state is taken by value so that the coroutine frame owns it while suspended, even if the
// service that started the call is gone.
QCoro::Task<std::optional<NowPlaying>> nowPlayingCall(std::shared_ptr<ScriptedPlayer::State> state) {
    ++state->nowPlayingCalls;
    auto pending = std::make_shared<Pending<std::optional<NowPlaying>>>();
    if (state->holdsAnswers) {
        state->answers.append(pending);
    } else {
        pending->settle(state->track);
    }
    AnswerOf<std::optional<NowPlaying>> answer{pending};
    co_return co_await answer;
}

QCoro::Task<std::optional<QList<LyricLine>>> lyricsCall(std::shared_ptr<ScriptedPlayer::State> state,
                                                        ScriptedPlayer::LyricRequest request) {
    state->lyricRequests.append(std::move(request));
    auto pending = std::make_shared<Pending<std::optional<QList<LyricLine>>>>();
    if (state->holdsLyrics) {
        state->lyrics.append(pending);
    } else {
        pending->settle(state->lines);
    }
    AnswerOf<std::optional<QList<LyricLine>>> answer{pending};
    co_return co_await answer;
}

}  // namespace

ScriptedPlayer::ScriptedPlayer() : state_(std::make_shared<State>()) {}

ScriptedPlayer::~ScriptedPlayer() {
    // Holding is switched off before the queues are drained: a resumed caller may call again, and
    // its new slot would otherwise join the queue and could keep the loop running.
    state_->holdsAnswers = false;
    state_->holdsLyrics = false;
    while (!state_->answers.isEmpty()) {
        state_->answers.takeFirst()->settle(std::nullopt);
    }
    while (!state_->lyrics.isEmpty()) {
        state_->lyrics.takeFirst()->settle(std::nullopt);
    }
}

CanvasProvider ScriptedPlayer::provider(bool withLyrics, bool withCommands) const {
    CanvasProvider provider;
    const std::shared_ptr<State> state = state_;
    // Captured by the closures but not passed to the coroutines, so it expires with the last copy
    // of these services even while a call still waits.
    const auto token = std::make_shared<int>(0);
    state_->token = token;
    provider.nowPlaying = [state, token] { return nowPlayingCall(state); };
    if (withLyrics) {
        provider.lyrics = [state, token](const QString& title, const QString& artist, std::optional<double> duration) {
            return lyricsCall(state, {title, artist, duration});
        };
    }
    if (withCommands) {
        provider.mediaCommand = [state, token](const QString& command) { state->commands.append(command); };
    }
    return provider;
}

void ScriptedPlayer::playAtOnce(std::optional<NowPlaying> track) {
    // Affects later calls; those already queued still need answer().
    state_->holdsAnswers = false;
    state_->track = std::move(track);
}

void ScriptedPlayer::holdAnswers() {
    state_->holdsAnswers = true;
}

bool ScriptedPlayer::answering() const {
    return !state_->answers.isEmpty();
}

void ScriptedPlayer::answer(std::optional<NowPlaying> track) {
    if (!state_->answers.isEmpty()) {
        // The slot leaves the queue before it resumes its caller, so a call made from there queues
        // up for the next answer().
        state_->answers.takeFirst()->settle(std::move(track));
    }
}

void ScriptedPlayer::lyricsAtOnce(std::optional<QList<LyricLine>> lines) {
    state_->holdsLyrics = false;
    state_->lines = std::move(lines);
}

void ScriptedPlayer::holdLyrics() {
    state_->holdsLyrics = true;
}

bool ScriptedPlayer::lyricsWaiting() const {
    return !state_->lyrics.isEmpty();
}

void ScriptedPlayer::answerLyrics(std::optional<QList<LyricLine>> lines) {
    if (!state_->lyrics.isEmpty()) {
        state_->lyrics.takeFirst()->settle(std::move(lines));
    }
}

int ScriptedPlayer::nowPlayingCalls() const {
    return state_->nowPlayingCalls;
}

QList<ScriptedPlayer::LyricRequest> ScriptedPlayer::lyricRequests() const {
    return state_->lyricRequests;
}

QStringList ScriptedPlayer::commands() const {
    return state_->commands;
}

std::weak_ptr<int> ScriptedPlayer::token() const {
    return state_->token;
}
