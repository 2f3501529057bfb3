/*
 * Upper-cases widget headings through one fixed US English locale, created at first use, and
 * supplies their font.
 */
#include "HelvaneUI/widgets/WidgetTitle.h"

#include "HelvaneUI/foundation/Fonts.h"

#include <QLocale>

QString WidgetTitles::shown(const QString& text) {
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toUpper(text);
}

QFont WidgetTitles::font() {
    return Fonts::font(10.5, QFont::DemiBold);
}
