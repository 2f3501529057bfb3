/*
 * Decides which source the reply preview shows and words its scope and owner labels, without
 * keeping any state between calls.
 */
#include "HelvaneUI/shell/ReplyPreviewRules.h"

#include "HelvaneUI/shell/NotchTexts.h"

using namespace Qt::StringLiterals;

namespace replypreview {

std::optional<ConversationMessage> lastReply(const QList<ConversationMessage>& messages) {
    for (auto message = messages.crbegin(); message != messages.crend(); ++message) {
        if (message->author == ConversationMessage::Author::assistant) {
            return *message;
        }
    }
    return std::nullopt;
}

Choice choose(const std::optional<PlanPreview>& plan, const QList<ConversationMessage>& messages,
              const std::optional<QString>& lastPreview) {
    // Having a plan is enough; whether it is approved is not looked at.
    if (plan) {
        return Choice::plan;
    }
    if (lastReply(messages)) {
        return Choice::reply;
    }
    // An empty preview string still counts as a preview, since only its presence is tested.
    return lastPreview ? Choice::preview : Choice::nothing;
}

QString planScope(const ProjectScope& selected) {
    return selected.isProject() ? selected.projectName() : notchtexts::acrossAuthorizedProjects();
}

QString replyScope(const ProjectScope& scope) {
    return scope.isProject() ? scope.projectName() : notchtexts::autoScope();
}

QString ownerLabel(const QString& owner) {
    // Case matters here, and "Your" has no possessive ending for the lines below to strip.
    if (owner == u"Your"_s) {
        return u"You"_s;
    }
    QString label = owner;
    // Handles both apostrophes, so "Writer’s" and "Writer's" both become "Writer".
    label.remove(u"’s"_s);
    label.remove(u"'s"_s);
    return label;
}

}  // namespace replypreview
