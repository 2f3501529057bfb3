/*
 * Derives the news line from the home's focus and flattens it for QML; without news the default
 * look stays, hidden and with empty texts.
 */
#include "HelvaneUI/shell/NewsLineLook.h"

#include "HelvaneUI/shell/HomeAnswerTexts.h"

using namespace Qt::StringLiterals;

NewsLineLook NewsLineLook::of(const HomeFocus& focus) {
    NewsLineLook look;
    if (!focus.news) {
        return look;
    }
    look.shown = true;
    look.line = focus.news->systemNoteLine();
    // Being in flight is tested first, so it wins whoever wrote the news; the author decides only
    // afterwards.
    if (focus.newsInFlight()) {
        look.state = homeanswertexts::newsOnIt();
    } else if (focus.news->author == ConversationMessage::Author::assistant) {
        look.state = homeanswertexts::newsInChat();
    } else {
        look.state = homeanswertexts::newsAnswered();
    }
    look.help = homeanswertexts::newsHelp();
    return look;
}

QVariantMap NewsLineLook::toMap() const {
    return {{u"shown"_s, shown}, {u"line"_s, line}, {u"state"_s, state}, {u"help"_s, help}};
}
