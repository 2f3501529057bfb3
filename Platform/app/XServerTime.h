#pragma once

#include <cstdint>
#include <optional>

namespace platform::xcb {

// The X server's time now, for a message that must carry a real time where
// no input gave one (X11's conventions forbid "current time" in some). The
// server stamps the notice of a property change with its time: the change
// is made on a window of a connection of its own, so the notice is read
// here and not by Qt's reader of its own connection's events: a connection
// made and closed, and a round trip. None when the display cannot be reached.
std::optional<std::uint32_t> serverTimeNow();

}  // namespace platform::xcb
