#pragma once

#include <QByteArray>
#include <QList>

namespace platform {

// How a pocketsphinx decoder searches: its beams, its caps on the work done
// per frame and how loud a frame must be for its voice-activity detector
// to take it for speech. The figures that chose the live settings are at
// `live()`.
struct DecoderSettings {
    // Log-ratio of a frame's level to the noise level above which the
    // voice-activity detector hears speech.
    double vadThreshold = 2.0;
    // Beam widths: hypotheses less likely than the best by this factor are
    // dropped, in every frame and at word exits (smaller is wider).
    double beam = 1e-48;
    double wordBeam = 7e-29;
    // Frames of phoneme lookahead that prune the first pass.
    int lookahead = 5;
    // At most this many HMMs active and word exits per frame (-1: no cap).
    int hmmsPerFrame = 30000;
    int wordsPerFrame = -1;
    // The acoustic model's scoring: the best Gaussians of each mixture it
    // scores, and the frames a score serves (1: a score every frame).
    int gaussians = 4;
    int framesPerScore = 1;

    // The engine's own defaults.
    static DecoderSettings engineDefaults() { return {}; }
    // What live recognition uses.
    static DecoderSettings live();

    // The decoder's command-line arguments for these settings.
    QList<QByteArray> arguments() const;
    // The settings in a line, such as "vad_threshold 3 beam 1e-48 ...".
    QByteArray name() const;
    bool operator==(const DecoderSettings&) const = default;
};

}  // namespace platform
