/*
 * Keeps the strip's size from construction and supplies the mock page's fixed texts, both read by
 * QML as constant properties.
 */
#include "Cuewell/harness/views/SeeThroughPage.h"

using namespace Qt::StringLiterals;

SeeThroughPage::SeeThroughPage(double stripWidth, double stripHeight, QObject* parent)
    : QObject(parent), stripWidth_(stripWidth), stripHeight_(stripHeight) {}

QStringList SeeThroughPage::tabs() {
    return {u"Gmail"_s, u"Figma \u2013 Deck"_s, u"Brackwell"_s, u"Linear"_s, u"Calendar"_s};
}

QString SeeThroughPage::address() {
    return u"app.brackwell.com/fleet"_s;
}
