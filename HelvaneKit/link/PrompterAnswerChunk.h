#pragma once

#include "HelvaneKit/link/DecodingError.h"
#include "HelvaneKit/link/DirectKind.h"
#include "Platform/result/Result.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// One piece of the Mac's streamed answer to a PrompterAsk: the whole answer
// so far, which the reader shows in place of the previous chunk.
struct PrompterAnswerChunk {
    static constexpr DirectKind kind = DirectKind::prompterAnswer;

    QString askId;
    // 0 for the first chunk of an answer, then one more each.
    qint64 seq = 0;
    QString text;
    // True on the last chunk only.
    bool done = false;
    std::optional<QString> model;
    // Only on a last chunk that ends in failure.
    std::optional<QString> error;

    QJsonObject toJson() const;
    static platform::Result<PrompterAnswerChunk, DecodingError> fromJson(const QJsonObject& object);
    bool operator==(const PrompterAnswerChunk&) const = default;
};
