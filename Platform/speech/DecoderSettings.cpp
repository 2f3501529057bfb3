#include "Platform/speech/DecoderSettings.h"

namespace platform {
namespace {

QByteArray decoderNumber(double value) {
    return QByteArray::number(value, 'g', 6);
}

}  // namespace

// Chosen by bench/platform/speech (platform_speech_bench) over its phrase set:
// 64 clips, 2 voices x 2 speeds x quiet and with the call's echo at -20 dB,
// 592 words, and 20 s without speech; four settings measured side by side.
// Figures per voice (en-us, en-gb): word error rate, decoder CPU seconds per
// second of audio, median seconds of audio after the end of speech before
// the final result.
//   engine defaults, every sample decoded   66.9 %, 62.8 %   0.54, 0.63   0.54
//   VAD threshold 3, silence skipped        66.9 %, 62.8 %   0.54, 0.64   0.52
//   maxhmmpf 10000                          65.5 %, 62.8 %   0.49, 0.55   0.52
//   maxhmmpf 7000                           65.5 %, 62.8 %   0.51, 0.45   0.52
//   maxhmmpf 5000                           66.9 %, 63.9 %   0.43, 0.43   0.52
//   maxhmmpf 3000 (maxwpf 10 alike)         66.2 %, 67.9 %   0.34, 0.31   0.52
//     (with maxwpf 10, hinted words were no longer heard in the tests)
//   maxwpf 10                               66.9 %, 62.5 %   0.59, 0.57   0.52
//   beam 1e-45, wbeam 1e-27                 74.7 %, 78.4 %   0.30, 0.33   0.52
//   pl_window 10                            no better, no cheaper (on an earlier form of the set)
//   maxhmmpf 7000 with topn 3 / topn 2 / ds 2, en-us only: 68.6 % / 68.2 % /
//     78.7 % at 0.45 / 0.42 / 0.47 against 64.5 % at 0.48 for maxhmmpf 7000
//     alone in the same run: heard worse for little or nothing
// A faint hiss 50 dB below full scale, passed on by the sound gate, costs
// 0.57 to 0.71 CPU seconds a second at VAD threshold 2 and 0.59 at 2.5
// (the detector takes it for speech; at 2 it once gave four words in 20 s),
// 0.02 to 0.03 at 3 and 0.001 at 3.5; digital silence is skipped (0.0001).
// The VAD threshold is 3: the lowest tried that takes the hiss for no
// speech; a higher one was not tried on a soft voice in a noisy room,
// which it may take for noise. At most 7000 HMMs a frame: the cheapest cap
// that hears no voice worse than the defaults; the beams and the lookahead
// stay, and so does the acoustic scoring. These rates were measured while a
// decoder taken from the pool kept what it had learnt of the sound of any
// clip before it, so a rate moved by a point or two with the clips heard
// before it. A stream starts from what the streams of its own source
// learnt (HeardSound), or, knowing nothing, from the model's own mean: with
// each group of the bench one source, the live settings give 65.9 %,
// 66.6 % (67.9 %, 63.9 % the old way on the same machine; 66.2 %, 79.7 %
// with every clip heard afresh).
DecoderSettings DecoderSettings::live() {
    DecoderSettings settings;
    settings.vadThreshold = 3.0;
    settings.hmmsPerFrame = 7000;
    return settings;
}

QList<QByteArray> DecoderSettings::arguments() const {
    QList<QByteArray> arguments;
    const auto pass = [&arguments](const char* option, const QByteArray& value) { arguments << option << value; };
    pass("-vad_threshold", decoderNumber(vadThreshold));
    pass("-beam", decoderNumber(beam));
    pass("-wbeam", decoderNumber(wordBeam));
    pass("-pl_window", QByteArray::number(lookahead));
    pass("-maxhmmpf", QByteArray::number(hmmsPerFrame));
    pass("-maxwpf", QByteArray::number(wordsPerFrame));
    pass("-topn", QByteArray::number(gaussians));
    pass("-ds", QByteArray::number(framesPerScore));
    return arguments;
}

QByteArray DecoderSettings::name() const {
    QByteArray name;
    const QList<QByteArray> passed = arguments();
    for (qsizetype at = 0; at + 1 < passed.size(); at += 2) {
        name += (name.isEmpty() ? "" : " ") + passed.at(at).mid(1) + ' ' + passed.at(at + 1);
    }
    return name;
}

}  // namespace platform
