#pragma once

#include "Cuewell/ai/AIFailure.h"
#include "Cuewell/ai/AgentChannel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

// What the JSON-RPC back-ends share beyond the channel: turning a failed
// request into a back-end failure, and the answers that refuse whatever an
// agent asks of the user's machine.
namespace agentreplies {

// A cancelled request is a cancellation; any other failure is the agent's
// (or the channel's) sentence.
AIFailure failureOf(const AgentChannel::Failure& failure);

// The answer to a request of the agent that the prompter does not serve:
// JSON-RPC's "method not found".
QJsonObject notAvailable(const QJsonValue& id);

// The text blocks and JPEG images of a prompt: the text first, then each
// image file that can be read, in base64.
QJsonArray promptBlocks(const QString& text, const QStringList& images);

// The rules followed by the warm-up sentence.
QString warmUpText(const QString& rules);

}  // namespace agentreplies
