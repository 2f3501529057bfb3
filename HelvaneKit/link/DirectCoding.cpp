#include "HelvaneKit/link/DirectCoding.h"

#include <QJsonDocument>
#include <QRegularExpression>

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
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d{1,9}))?(Z|[+-]\d{2}:\d{2})$)"));
    const QRegularExpressionMatch match = form.match(text.toString());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const QDate day(match.capturedView(1).toInt(), match.capturedView(2).toInt(), match.capturedView(3).toInt());
    const int hour = match.capturedView(4).toInt();
    const int minute = match.capturedView(5).toInt();
    const int second = match.capturedView(6).toInt();
    // Sub-millisecond digits are cut: a date never moves into the future.
    const QString fraction = (match.capturedView(7).toString() + QStringLiteral("000")).left(3);
    const QTime time(hour, minute, second, fraction.toInt());
    if (!day.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    int offsetSeconds = 0;
    const QStringView zone = match.capturedView(8);
    if (zone != u"Z") {
        const int hours = zone.sliced(1, 2).toInt();
        const int minutes = zone.sliced(4, 2).toInt();
        if (hours > 23 || minutes > 59) {
            return std::nullopt;
        }
        offsetSeconds = (zone[0] == u'-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    }
    return QDateTime(day, time, Qt::UTC).addSecs(-offsetSeconds);
}

QByteArray DirectCoding::encode(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

platform::Result<QJsonObject, DecodingError> DirectCoding::parseObject(const QByteArray& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        return DecodingError{QStringLiteral("The data isn't valid JSON: ") + error.errorString()};
    }
    if (!document.isObject()) {
        return DecodingError{QStringLiteral("Expected a JSON object.")};
    }
    return document.object();
}
