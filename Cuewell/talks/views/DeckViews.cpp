/*
 * Gives the QML views' resource addresses; a view that moves within the resources needs its path
 * changed here too.
 */
#include "Cuewell/talks/views/DeckViews.h"

using namespace Qt::StringLiterals;

QUrl DeckViews::card() {
    return QUrl(u"qrc:/qt/qml/Cuewell/talks/views/DeckCard.qml"_s);
}

QUrl DeckViews::chip() {
    return QUrl(u"qrc:/qt/qml/Cuewell/talks/views/DeckChip.qml"_s);
}

QUrl DeckViews::sources() {
    return QUrl(u"qrc:/qt/qml/Cuewell/talks/views/DeckSources.qml"_s);
}
