#include "HelvaneKit/link/DirectCoding.h"

#include "HelvaneKit/text/InternetDate.h"

#include <QJsonDocument>

namespace {

struct Trimmed {
    qsizetype begin;
    qsizetype end;
};

// The part of a name between its leading and trailing underscores, which
// both conversions keep as they are.
Trimmed core(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u'_') {
        ++begin;
    }
    while (end > begin && text[end - 1] == u'_') {
        --end;
    }
    return {begin, end};
}

}  // namespace

QString DirectCoding::snakeCase(QStringView name) {
    const Trimmed part = core(name);
    if (part.begin == part.end) {
        return name.toString();
    }
    const QStringView word = name.sliced(part.begin, part.end - part.begin);
    QString out = name.first(part.begin).toString();
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar c = word[i];
        if (i > 0 && c.isUpper()) {
            const bool afterCapital = word[i - 1].isUpper();
            const bool beforeSmall = i + 1 < word.size() && word[i + 1].isLower();
            // A capital opens a word unless it continues a run of capitals;
            // the last capital of a run opens the word a small letter ends.
            if (!afterCapital || beforeSmall) {
                out += u'_';
            }
        }
        out += c.toLower();
    }
    out += name.sliced(part.end);
    return out;
}

QString DirectCoding::camelCase(QStringView key) {
    if (!key.contains(u'_')) {
        return key.toString();
    }
    const Trimmed part = core(key);
    if (part.begin == part.end) {
        return key.toString();
    }
    const QStringView word = key.sliced(part.begin, part.end - part.begin);
    QString out = key.first(part.begin).toString();
    bool first = true;
    for (QStringView piece : word.split(u'_')) {
        if (first) {
            out += piece.toString().toLower();
            first = false;
        } else if (!piece.isEmpty()) {
            out += piece.first(1).toString().toUpper() + piece.sliced(1).toString().toLower();
        }
    }
    out += key.sliced(part.end);
    return out;
}

QString DirectCoding::formatDate(const QDateTime& date) {
    return date.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z';
}

std::optional<QDateTime> DirectCoding::parseDate(QStringView text) {
    return InternetDate::parse(text, InternetDate::Fraction::nearestMillisecond);
}

QByteArray DirectCoding::encode(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

platform::Result<QJsonObject, DecodingError> DirectCoding::parseObject(const QByteArray& json) {
    const platform::Result<QJsonDocument, DecodingError> document = parseDocument(json);
    if (!document) {
        return document.error();
    }
    if (!document->isObject()) {
        return DecodingError{QStringLiteral("Expected a JSON object.")};
    }
    return document->object();
}

QByteArray DirectCoding::encodeArray(const QJsonArray& array) {
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

platform::Result<QJsonArray, DecodingError> DirectCoding::parseArray(const QByteArray& json) {
    const platform::Result<QJsonDocument, DecodingError> document = parseDocument(json);
    if (!document) {
        return document.error();
    }
    if (!document->isArray()) {
        return DecodingError{QStringLiteral("Expected a JSON array.")};
    }
    return document->array();
}

platform::Result<QJsonDocument, DecodingError> DirectCoding::parseDocument(const QByteArray& json) {
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        return DecodingError{QStringLiteral("The data isn't valid JSON: ") + error.errorString()};
    }
    return document;
}
