/*
 * Remembers which waiting messages were answered, in one hash shared by whoever calls shared().
 */
#include "HelvaneUI/conversation/MastersAnswers.h"

MastersAnswers& MastersAnswers::shared() {
    static MastersAnswers book;
    return book;
}

std::optional<QString> MastersAnswers::told(const QString& project, const QString& messageId) const {
    const auto found = answers_.constFind({project, messageId});
    if (found == answers_.cend()) {
        return std::nullopt;
    }
    return *found;
}

void MastersAnswers::record(const QString& project, const QString& messageId, const QString& word) {
    const std::pair<QString, QString> key{project, messageId};
    // insert alone would overwrite, so a later “decline” would replace an earlier “agree”.
    if (!answers_.contains(key)) {
        answers_.insert(key, word);
    }
}
