#pragma once

#include "FakeNarrationAudio.h"

#include "Cuewell/onboarding/Narrator.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"

// A narrator without narration, on clips that play nothing and the clock
// installed when it is made: a tour over it shows each scene's explanation
// for the scene's own length.
struct QuietNarrator {
    FakeSoundClips clips;
    FakeOutputLevel output;
    Narrator narrator{platform::Defaults::standard(), {}, std::nullopt, clips, output, platform::Clock::shared()};
};
