#include "Cuewell/shell/TalkNotchStandIn.h"

void TalkNotchStandIn::open(std::optional<QSizeF>, const std::function<void()>& then) {
    if (then) {
        then();
    }
}
