#pragma once

#include "Platform/audio/AudioBuffer.h"

// The level of a piece of audio as the echo gate and the speech-activity
// tracking take it: the root of the mean of the squared samples of channel
// 0; 0 for a buffer without frames.
float soundLevel(const platform::AudioBuffer& buffer);
