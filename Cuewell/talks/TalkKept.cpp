/*
 * Converts a kept talk to compact JSON and back. Reading takes the fields in turn and returns at
 * the first one that does not fit, so a caller gets either a filled TalkKept or an error naming
 * the trouble, not a partly read talk.
 */
#include "Cuewell/talks/TalkKept.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

QByteArray TalkKept::toJson() const {
    QJsonObject object{
        {u"files"_s, QJsonArray::fromStringList(files)},
        {u"script"_s, script},
        {u"place"_s, place},
    };
    if (flow) {
        object.insert(u"flow"_s, flow->toJson());
    }
    if (minutes) {
        object.insert(u"minutes"_s, *minutes);
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

platform::Result<TalkKept> TalkKept::fromJson(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return platform::fail(u"The talk file is no JSON object."_s);
    }
    const QJsonObject object = document.object();
    TalkKept kept;
    if (!object.value(u"files"_s).isArray()) {
        return platform::fail(u"The talk file has no list of files."_s);
    }
    // An empty list passes, while a single entry that is not text fails the whole read.
    for (const QJsonValue& file : object.value(u"files"_s).toArray()) {
        if (!file.isString()) {
            return platform::fail(u"The talk file names a file by something else than its path."_s);
        }
        kept.files.append(file.toString());
    }
    // Both must be texts, but may be empty. The word in "place" is not checked here;
    // TalkShow::place() maps it.
    if (!object.value(u"script"_s).isString() || !object.value(u"place"_s).isString()) {
        return platform::fail(u"The talk file has no script or no place."_s);
    }
    kept.script = object.value(u"script"_s).toString();
    kept.place = object.value(u"place"_s).toString();
    const QJsonValue minutes = object.value(u"minutes"_s);
    // Null counts as absent, here and for the flow below. A value of the wrong kind fails the read
    // rather than being dropped silently.
    if (!minutes.isUndefined() && !minutes.isNull()) {
        const auto whole = Flow::wholeNumber(minutes);
        if (!whole) {
            return platform::fail(u"The talk file's length is no whole number."_s);
        }
        kept.minutes = whole;
    }
    const QJsonValue flow = object.value(u"flow"_s);
    if (!flow.isUndefined() && !flow.isNull()) {
        if (!flow.isObject()) {
            return platform::fail(u"The talk file's flow is no object."_s);
        }
        auto read = Flow::fromJson(flow.toObject());
        if (!read) {
            return read.error();
        }
        kept.flow = std::move(read).value();
    }
    return kept;
}
