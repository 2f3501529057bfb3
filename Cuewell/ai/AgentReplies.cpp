/*
 * Builds the JSON answers, prompt blocks and failure values that back-ends on an AgentChannel
 * share; the functions keep no state, so they can be called in any order.
 */
#include "Cuewell/ai/AgentReplies.h"

#include <QFile>
#include <QJsonArray>

namespace agentreplies {

AIFailure failureOf(const AgentChannel::Failure& failure) {
    // Tested first, so a cancelled request is never reported as an error, whatever its message
    // holds.
    if (failure.cancelled()) {
        return Cancelled{};
    }
    return PrompterAIError::failed(failure.message);
}

QJsonObject notAvailable(const QJsonValue& id) {
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("error"),
         QJsonObject{{QStringLiteral("code"), -32601},
                     {QStringLiteral("message"), QStringLiteral("not available in the prompter")}}},
    };
}

QJsonArray promptBlocks(const QString& text, const QStringList& images) {
    QJsonArray blocks{QJsonObject{{QStringLiteral("type"), QStringLiteral("text")}, {QStringLiteral("text"), text}}};
    for (const QString& image : images) {
        QFile file(image);
        if (!file.open(QIODevice::ReadOnly)) {
            // An unreadable image is left out and the prompt still goes out: two paths of which
            // one can't be opened give the text block and one image.
            continue;
        }
        blocks.append(QJsonObject{
            {QStringLiteral("type"), QStringLiteral("image")},
            {QStringLiteral("mimeType"), QStringLiteral("image/jpeg")},
            {QStringLiteral("data"), QString::fromLatin1(file.readAll().toBase64())},
        });
    }
    return blocks;
}

QString warmUpText(const QString& rules) {
    return rules + QStringLiteral("\n\nThe call is starting. Reply only: ready");
}

}  // namespace agentreplies
