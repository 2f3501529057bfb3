#pragma once

#include "HelvaneKit/contracts/PlanPreview.h"
#include "HelvaneKit/conversation/ConversationMessage.h"
#include "HelvaneKit/conversation/ProjectScope.h"

#include <QList>
#include <QString>

#include <optional>

// The rules of the reply preview: what it shows (the plan waiting for
// approval, else the AI's latest reply, else the last attention preview,
// else "Nothing new."), its scope labels and the owner of each lane.
namespace replypreview {

enum class Choice {
    plan,
    reply,
    preview,
    nothing
};

// The plan, else the last assistant turn (searched from the end), else
// the preview.
Choice choose(const std::optional<PlanPreview>& plan, const QList<ConversationMessage>& messages,
              const std::optional<QString>& lastPreview);
// The last assistant turn, searching from the end and stopping there.
std::optional<ConversationMessage> lastReply(const QList<ConversationMessage>& messages);
// "Across authorized projects" for the scope "Auto", else the project's name.
QString planScope(const ProjectScope& selected);
// The project's name, else "Auto".
QString replyScope(const ProjectScope& scope);
// "You" for exactly "Your"; otherwise the owner without its possessives
// ("’s" and then "'s", wherever they stand).
QString ownerLabel(const QString& owner);
// The full form shows at most this many lanes.
constexpr qsizetype mostLanes = 6;

}  // namespace replypreview
