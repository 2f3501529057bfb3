#include "Looks.h"

#include "support/EventLoop.h"

#include <QElapsedTimer>

namespace walk {

bool lookUntil(const std::function<bool()>& look, std::chrono::milliseconds deadline) {
    QElapsedTimer sinceLook;
    bool found = false;
    const bool met = testsupport::runUntil(
        [&] {
            if (!found && (!sinceLook.isValid() || sinceLook.elapsed() >= betweenLooks.count())) {
                sinceLook.start();
                found = look();
            }
            return found;
        },
        deadline);
    return met || found;
}

}  // namespace walk
