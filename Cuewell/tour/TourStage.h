#pragma once

#include "Cuewell/onboarding/NarrationPart.h"
#include "Cuewell/tour/StageWord.h"
#include "Cuewell/tour/TourScene.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A run of word positions of a line, from `from` up to but not including
// `to`.
struct WordSpan {
    int from = 0;
    int to = 0;
};

// The tour's picture of one moment: the scene, its narration clip (none
// when no clip is known) and the seconds since the scene began. Holds no
// clock and no state; every value a picture shows is worked out from these
// three by the helpers below, mostly as an offset from the moment a word
// of the narration is spoken.
class TourStage {
public:
    TourStage(TourScene scene, std::optional<NarrationPart> part, double t);

    TourScene scene() const { return scene_; }
    const std::optional<NarrationPart>& part() const { return part_; }
    double t() const { return t_; }

    // Line k of the narration, paired with its speaker; an empty line
    // (speaker "N", no words) without a part, without speakers or past the
    // last line.
    const NarrationPiece& piece(int k) const;
    // When line k's first word starts (0 without words) and its last ends.
    double start(int k) const;
    double end(int k) const;
    // How many of line k's words have started.
    int said(int k) const;
    // When line k's first word beginning with `prefix` starts.
    double at(int k, const QString& prefix) const;

    // x limited to 0...1, then the smooth step x·x·(3 − 2x).
    static double ease(double x);
    // 0 before `from`, rising smoothly to 1 `over` seconds later.
    double ramp(double from, double over) const;
    // The fade-in of something that appears `lead` seconds before line k.
    double shown(int k, double lead) const;
    // Whether line k is being spoken.
    bool saying(int k) const;

    // The texts coloured by two counts: green before `said`, yellow up to
    // `voice`, white from there on.
    static StageWords words(const QStringList& texts, int said, int voice);
    // The line's words (or those in the span) coloured by how far the
    // narration has come: the last started word yellow while the line
    // goes on, the ones before it green, all green once it is over.
    StageWords read(const NarrationPiece& piece, std::optional<WordSpan> span = std::nullopt) const;

    // Line k's words (or those in the span), white at the opacity
    // `started` once each has started and at `waiting` before.
    StageWords appearing(int k, double started, double waiting, std::optional<WordSpan> span = std::nullopt) const;
    // Line k in quotation marks, each word appearing in place as it starts:
    // the quote takes its full width from the beginning.
    StageWords quote(int k) const;

    // The height of bar i of a voice wave: moving while the voice is on,
    // flat otherwise.
    double waveBar(bool on, int i) const;
    // The opacity of a wave's bars.
    static double waveAlpha(bool on) { return on ? 1 : 0.35; }

private:
    TourScene scene_;
    std::optional<NarrationPart> part_;
    double t_;
    QList<NarrationPiece> pieces_;
};
