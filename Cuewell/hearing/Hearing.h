#pragma once

#include "Cuewell/hearing/HearingError.h"
#include "Platform/audio/AudioBuffer.h"

#include <chrono>
#include <functional>

// The one interface through which the session feeds audio to a speech engine
// and stops it. What an engine hears goes back through the callbacks its
// constructor takes; this interface carries only the error callback, the
// audio, how far behind it the engine is and whether its words are out, and
// the stop. Engines are shared objects (std::shared_ptr), so work that waits
// for one can hold it weakly.
class Hearing {
public:
    using ErrorHandler = std::function<void(const HearingError&)>;

    virtual ~Hearing() = default;

    // Told of every failure; may be called on any thread.
    virtual void setOnError(ErrorHandler handler) = 0;
    // Audio as a capture stream or another engine delivers it; any thread.
    virtual void append(const platform::AudioBuffer& buffer) = 0;
    // The seconds of sound given that the engine has not heard through yet,
    // its words not out: zero once it has caught up, and from an engine that
    // cannot tell. Any thread.
    virtual std::chrono::duration<double> backlog() const { return {}; }
    // Whether all the sound given but its newest `newest` seconds is heard
    // through and its words have reached whoever follows them; an engine
    // that cannot tell more than its backlog says so once that is within
    // `newest`. GUI thread.
    virtual bool heardThrough(std::chrono::duration<double> newest) const { return backlog() <= newest; }
    // How long a listener waits at most for an engine still behind the
    // sound (a busy computer) to hear it through.
    static constexpr std::chrono::duration<double> longestCatchUp{20};
    // Stops the engine for good; any thread.
    virtual void stop() = 0;
};
