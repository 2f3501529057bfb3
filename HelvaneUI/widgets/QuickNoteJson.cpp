#include "HelvaneUI/widgets/QuickNoteJson.h"

#include "HelvaneKit/text/InternetDate.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

using namespace Qt::StringLiterals;

namespace quicknotejson {

namespace {

QString jsonText(const char* text) {
    return QCoreApplication::translate("QuickNoteJson", text);
}

// A text as a JSON string, quotes and escapes included.
QByteArray quoted(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray flag(bool value) {
    return value ? "true"_ba : "false"_ba;
}

// Why the note at `place` (counted from 1) could not be read.
platform::Failure failure(qsizetype place, const QString& why) {
    return platform::fail(jsonText("Note %1 of the stored notes could not be read: %2.").arg(place).arg(why));
}

platform::Result<QuickNote> noteOf(const QJsonValue& value, qsizetype place) {
    if (!value.isObject()) {
        return failure(place, jsonText("it is not an object"));
    }
    const QJsonObject object = value.toObject();
    const auto missingOr = [&](const QString& key, const QString& kind) {
        return failure(place, object.contains(key) ? jsonText("its \"%1\" is not %2").arg(key, kind)
                                                   : jsonText("it has no \"%1\"").arg(key));
    };
    for (const QString& key : {u"id"_s, u"text"_s, u"created"_s}) {
        if (!object.value(key).isString()) {
            return missingOr(key, jsonText("a string"));
        }
    }
    for (const QString& key : {u"done"_s, u"pinned"_s}) {
        if (!object.value(key).isBool()) {
            return missingOr(key, jsonText("true or false"));
        }
    }
    const std::optional<QDateTime> created = InternetDate::parse(object.value(u"created"_s).toString());
    if (!created) {
        return failure(place, jsonText("its \"created\" is not an RFC 3339 date"));
    }
    return QuickNote{object.value(u"id"_s).toString(), object.value(u"text"_s).toString(),
                     object.value(u"done"_s).toBool(), object.value(u"pinned"_s).toBool(), *created};
}

}  // namespace

QByteArray write(const QList<QuickNote>& notes) {
    QByteArray json = "[";
    for (const QuickNote& note : notes) {
        if (json.size() > 1) {
            json += ',';
        }
        json += "{\"id\":" + quoted(note.id) + ",\"text\":" + quoted(note.text) + ",\"done\":" + flag(note.done) +
                ",\"pinned\":" + flag(note.pinned) +
                ",\"created\":" + quoted(note.created.toUTC().toString(Qt::ISODateWithMs)) + '}';
    }
    return json + ']';
}

platform::Result<QList<QuickNote>> read(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        return platform::fail(jsonText("The stored notes are not JSON: %1.").arg(error.errorString()));
    }
    if (!document.isArray()) {
        return platform::fail(jsonText("The stored notes are not a list."));
    }
    QList<QuickNote> notes;
    const QJsonArray array = document.array();
    for (qsizetype index = 0; index < array.size(); ++index) {
        platform::Result<QuickNote> note = noteOf(array.at(index), index + 1);
        if (!note) {
            return note.error();
        }
        notes.append(std::move(note).value());
    }
    return notes;
}

}  // namespace quicknotejson
