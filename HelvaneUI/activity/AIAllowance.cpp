/*
 * Gives two window names fixed titles and hands any other name to the shared capitalising helper.
 */
#include "HelvaneUI/activity/AIAllowance.h"

#include "HelvaneUI/activity/AllowanceTexts.h"

QString AIAllowance::Window::title() const {
    if (name == u"five_hour") {
        return QStringLiteral("5-hour session");
    }
    if (name == u"weekly") {
        return QStringLiteral("This week");
    }
    return allowancetexts::capitalised(name);
}
