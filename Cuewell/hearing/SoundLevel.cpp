#include "Cuewell/hearing/SoundLevel.h"

#include <cmath>

float soundLevel(const platform::AudioBuffer& buffer) {
    const qsizetype frames = buffer.frameCount();
    if (frames == 0) {
        return 0.0f;
    }
    double sum = 0;
    for (qsizetype frame = 0; frame < frames; ++frame) {
        const double sample = buffer.sample(frame, 0);
        sum += sample * sample;
    }
    return float(std::sqrt(sum / double(frames)));
}
