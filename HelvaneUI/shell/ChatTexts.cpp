/*
 * Looks up each chat text under one translation context through `chatText`, and fills numbers and
 * names in after the lookup, so a translation can put `%1` where its grammar needs it.
 */
#include "HelvaneUI/shell/ChatTexts.h"

#include <QCoreApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString chatText(const char* text) {
    return QCoreApplication::translate("HelvaneUI", text);
}

}  // namespace

namespace chattexts {

QString emptyNote() {
    return chatText("Ask about any project. Your message goes encrypted to your own AI on this computer.");
}

QString showEarlier(qint64 hidden) {
    return chatText("Show earlier messages (%1)").arg(hidden);
}

// Only exactly one takes the singular; 0 gives "0 new messages".
QString newMessages(qint64 count) {
    return count == 1 ? chatText("New message") : chatText("%1 new messages").arg(count);
}

QString writingTheAnswer() {
    return chatText("Writing the answer…");
}

QString visual() {
    return chatText("Visual");
}

// Needs at least one name, else the separator would trail; "Chart" and "Table" give "Visual ·
// Chart · Table".
QString visualNamed(const QStringList& names) {
    return chatText("Visual · %1").arg(names.join(u" · "_s));
}

QString closeVisual() {
    return chatText("Close the visual");
}

QString showVisual() {
    return chatText("Show the visual from this answer");
}

}  // namespace chattexts
