/*
 * Supplies the badge's pencil symbol and the tooltip text that the header's properties read.
 */
#include "HelvaneUI/projects/ProjectAvatarLooks.h"

#include "HelvaneUI/foundation/SymbolName.h"

QString ProjectAvatarLooks::badgeSymbol() {
    return symbolName("pencil");
}

QString ProjectAvatarLooks::editHelp() {
    return QStringLiteral("Change the project's picture — or drop an image here");
}
