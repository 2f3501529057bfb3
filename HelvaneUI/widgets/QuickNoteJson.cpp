/*
 * Turns quick notes into JSON bytes and back. Writing builds the text piece by piece, because a
 * QJsonObject sorts its keys and would lose the fixed order; reading parses with QJsonDocument,
 * then checks each element's fields before making a note of it. Both directions take the key names
 * from textOf. A failed read returns a translated sentence and no partial list.
 */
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
    // QJsonDocument takes only an array or an object at the top, so the text travels in a
    // one-element array. Compact output has no white space, so cutting one byte from each end
    // leaves the string: ["a\"b"] becomes "a\"b".
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray flag(bool value) {
    return value ? "true"_ba : "false"_ba;
}

// Why the note at `place` (counted from 1) could not be read.
platform::Failure failure(qsizetype place, const QString& why) {
    // The reason goes in last, so a place marker inside it is not filled in.
    return platform::fail(jsonText("Note %1 of the stored notes could not be read: %2.").arg(place).arg(why));
}

platform::Result<QuickNote> noteOf(const QJsonValue& value, qsizetype place) {
    if (!value.isObject()) {
        return failure(place, jsonText("it is not an object"));
    }
    const QJsonObject object = value.toObject();
    // An absent key fails the type tests below just as a wrong type does; contains() tells the two
    // apart for the message.
    const auto missingOr = [&](const QString& key, const QString& kind) {
        return failure(place, object.contains(key) ? jsonText("its \"%1\" is not %2").arg(key, kind)
                                                   : jsonText("it has no \"%1\"").arg(key));
    };
    for (const QString& key : {textOf(Key::id), textOf(Key::text), textOf(Key::created)}) {
        if (!object.value(key).isString()) {
            return missingOr(key, jsonText("a string"));
        }
    }
    for (const QString& key : {textOf(Key::done), textOf(Key::pinned)}) {
        if (!object.value(key).isBool()) {
            return missingOr(key, jsonText("true or false"));
        }
    }
    // The loop above has already shown this to be a string, so a failure here is about the date's
    // form.
    const std::optional<QDateTime> created = InternetDate::parse(object.value(textOf(Key::created)).toString());
    if (!created) {
        return failure(place, jsonText("its \"created\" is not an RFC 3339 date"));
    }
    return QuickNote{object.value(textOf(Key::id)).toString(), object.value(textOf(Key::text)).toString(),
                     object.value(textOf(Key::done)).toBool(), object.value(textOf(Key::pinned)).toBool(), *created};
}

// write follows this order and keyOf searches this list, so a key left out here is neither written
// nor found.
constexpr Key keys[] = {Key::id, Key::text, Key::done, Key::pinned, Key::created};

}  // namespace

QString textOf(Key key) {
    switch (key) {
    case Key::id:
        return u"id"_s;
    case Key::text:
        return u"text"_s;
    case Key::done:
        return u"done"_s;
    case Key::pinned:
        return u"pinned"_s;
    case Key::created:
        return u"created"_s;
    }
    return {};
}

std::optional<Key> keyOf(const QString& text) {
    for (const Key key : keys) {
        if (textOf(key) == text) {
            return key;
        }
    }
    return std::nullopt;
}

QByteArray write(const QList<QuickNote>& notes) {
    const auto valueOf = [](const QuickNote& note, Key key) {
        switch (key) {
        case Key::id:
            return quoted(note.id);
        case Key::text:
            return quoted(note.text);
        case Key::done:
            return flag(note.done);
        case Key::pinned:
            return flag(note.pinned);
        case Key::created:
            // Converted first, so the same moment reads the same from any time zone: 10:00 at
            // +02:00 is written as 08:00:00.000Z.
            return quoted(note.created.toUTC().toString(Qt::ISODateWithMs));
        }
        return QByteArray();
    };
    QByteArray json = "[";
    for (const QuickNote& note : notes) {
        // A size of 1 means only the opening bracket is there, so the first note gets no comma; an
        // empty list gives "[]".
        json += json.size() > 1 ? ",{" : "{";
        for (const Key key : keys) {
            // The comma test relies on id being the first entry of keys.
            json += (key == Key::id ? "" : ",") + quoted(textOf(key)) + ':' + valueOf(note, key);
        }
        json += '}';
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
        // Places count from 1, so a bad element at index 0 is reported as note 1.
        platform::Result<QuickNote> note = noteOf(array.at(index), index + 1);
        if (!note) {
            return note.error();
        }
        notes.append(std::move(note).value());
    }
    return notes;
}

}  // namespace quicknotejson
