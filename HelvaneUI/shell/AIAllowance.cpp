/*
 * Turns a usage window's wire name into its title; names without a fixed wording are capitalised.
 */
#include "HelvaneUI/shell/AIAllowance.h"

#include "HelvaneUI/foundation/WordCase.h"

QString AIAllowance::Window::title() const {
    if (name == u"five_hour") {
        return QStringLiteral("5-hour session");
    }
    if (name == u"weekly") {
        return QStringLiteral("This week");
    }
    return wordcase::capitalised(name);
}
