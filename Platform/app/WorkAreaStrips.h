#pragma once

#include <QHash>
#include <QList>

#include <optional>

namespace platform {

// The strips of the desktop's top edge the program's windows reserve, as
// the window manager's work area may still show them. The window manager
// takes a strip that was reserved, moved or dropped out of the work area
// only once it comes to it, and the program may meet the work area before
// or after that, whatever order a change of the screens brings: for a
// while the work area can still begin below a strip the program has
// dropped, or not yet below the one it reserves now. A window manager reads
// a window's strip as it is when it comes to it, so it never goes back to
// one a window left behind once it has shown a later one. GUI thread only.
class WorkAreaStrips {
public:
    // `window` (any address that tells the program's windows apart)
    // reserves a strip of the top edge down to `bottom`, in global
    // coordinates, or none.
    void reserve(const void* window, std::optional<int> bottom);

    // Whether a work area whose top edge lies at `top` (global
    // coordinates) begins below a strip of the program's, the one a window
    // reserves or one it reserved before that the window manager may still
    // show. What it shows also tells which earlier strips it has left
    // behind, which are forgotten.
    bool shows(int top);

private:
    // By window, the strips it reserved that the work area may still show,
    // the oldest first; the last is the one it reserves now (none for a
    // window that dropped its strip).
    QHash<const void*, QList<std::optional<int>>> strips_;
};

}  // namespace platform
