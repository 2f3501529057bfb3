#include "Cuewell/shell/HoverOpenStandIn.h"

bool HoverOpenStandIn::enabled() const {
    const QString key = QStringLiteral("cuewell.hoverOpen");
    if (!defaults_.contains(key)) {
        return true;
    }
    // Booleans come back from the settings file as "true" or "false".
    return defaults_.value(key).toString() != u"false";
}
