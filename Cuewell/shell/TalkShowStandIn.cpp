/*
 * Turns down whatever is dropped without looking at the files.
 */
#include "Cuewell/shell/TalkShowStandIn.h"

bool TalkShowStandIn::take(const QStringList&) {
    return false;
}
