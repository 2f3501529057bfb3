#pragma once

#include <QList>
#include <QStringList>

#include <chrono>

// The lit point of a line read aloud. Recognition confirms words late and in
// jumps, so the light follows a model of the voice instead: it advances at
// the reader's pace while the voice sounds, is pulled towards the confirmed
// words, never falls behind them, runs at most four words ahead, and learns
// the pace from how fast confirmed words arrive. A plain value.
class VoiceLight {
public:
    // How far recognition lags the voice.
    static constexpr std::chrono::duration<double> late{0.65};
    // Words the estimated place may run past the confirmed words.
    static constexpr int ahead = 4;

    VoiceLight() = default;

    // Starts a new line with its first `read` words lit; keeps the pace.
    void line(const QStringList& words, int read);
    // Advances the model by `step`.
    void tick(std::chrono::duration<double> step, bool voice, int read);

    double pace() const { return pace_; }
    double total() const { return total_; }
    double light() const { return light_; }
    int word() const;
    int lit() const;
    // The reading time left at the learned pace.
    std::chrono::duration<double> left() const;
    bool atEnd() const;

    bool operator==(const VoiceLight& other) const {
        return starts_ == other.starts_ && light_ == other.light_ && read_ == other.read_;
    }

private:
    struct Sample {
        double at = 0;
        double voiced = 0;
    };
    struct Mark {
        double voiced = 0;
        double letters = 0;
    };

    int wordCount() const { return int(starts_.size()); }
    double letterStart(int word) const;

    QList<double> starts_;
    double total_ = 0;
    double pace_ = 14;
    double place_ = 0;
    double light_ = 0;
    int read_ = 0;
    double voiced_ = 0;
    double clock_ = 0;
    double silent_ = 0;
    QList<Sample> past_;
    QList<Mark> marks_;
};
