#include "Cuewell/shell/IntroStandIn.h"

void IntroStandIn::play(bool, const std::function<void(std::optional<QSizeF>)>& then) {
    if (then) {
        then(std::nullopt);
    }
}
