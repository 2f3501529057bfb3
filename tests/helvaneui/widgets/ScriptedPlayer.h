#pragma once

#include "HelvaneUI/canvas/CanvasProvider.h"

#include <QList>
#include <QStringList>

#include <coroutine>
#include <memory>
#include <optional>

// A media player host for the now-playing widget that answers its calls
// when the test says: each call of `nowPlaying` and `lyrics` waits until
// the test answers it, unless the player answers at once. It records the
// commands it is sent and the lyrics it is asked for.
class ScriptedPlayer {
public:
    struct LyricRequest {
        QString title;
        QString artist;
        std::optional<double> duration;
    };

    ScriptedPlayer();
    // Calls still waiting end with no answer, so none is left suspended.
    ~ScriptedPlayer();
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // The services; each absent one is left empty.
    CanvasProvider provider(bool withLyrics = true, bool withCommands = true) const;

    // Answer every `nowPlaying` call at once with this track (or nothing).
    void playAtOnce(std::optional<NowPlaying> track);
    // Let `nowPlaying` calls wait for answer().
    void holdAnswers();
    bool answering() const;
    void answer(std::optional<NowPlaying> track);
    // Answer lyrics at once with this list, or let them wait for
    // answerLyrics() when `hold` is set.
    void lyricsAtOnce(std::optional<QList<LyricLine>> lines);
    void holdLyrics();
    bool lyricsWaiting() const;
    void answerLyrics(std::optional<QList<LyricLine>> lines);

    int nowPlayingCalls() const;
    QList<LyricRequest> lyricRequests() const;
    QStringList commands() const;
    // Something the services last made hold, and no one else.
    std::weak_ptr<int> token() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};
