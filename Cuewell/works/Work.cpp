/*
 * Creates works and carries them to and from their stored JSON form. toJson and fromJson must
 * agree on keys and types: a required key that only fromJson knows would make every stored work
 * unreadable.
 */
#include "Cuewell/works/Work.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

Work Work::fresh() {
    return Work{QUuid::createUuid(), {}, {}, {}, {}};
}

QList<QUrl> Work::urls() const {
    QList<QUrl> result;
    result.reserve(files.size());
    for (const QString& path : files) {
        result.append(QUrl::fromLocalFile(path));
    }
    return result;
}

bool Work::blank() const {
    return name.isEmpty() && notes.isEmpty() && files.isEmpty();
}

QJsonObject Work::toJson() const {
    // The id is written without braces and in upper case; QUuid::fromString accepts that form, so
    // it reads back as the same id.
    return {
        {u"id"_s, id.toString(QUuid::WithoutBraces).toUpper()}, {u"name"_s, name},   {u"notes"_s, notes},
        {u"files"_s, QJsonArray::fromStringList(files)},        {u"brief"_s, brief},
    };
}

std::optional<Work> Work::fromJson(const QJsonValue& value) {
    if (!value.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(u"id"_s);
    const QJsonValue name = object.value(u"name"_s);
    const QJsonValue notes = object.value(u"notes"_s);
    const QJsonValue files = object.value(u"files"_s);
    const QJsonValue brief = object.value(u"brief"_s);
    // A missing key gives an undefined value, which fails these tests just as a wrong type does.
    if (!id.isString() || !name.isString() || !notes.isString() || !files.isArray() || !brief.isString()) {
        return std::nullopt;
    }
    const QUuid uuid = QUuid::fromString(id.toString());
    if (uuid.isNull()) {
        return std::nullopt;
    }
    Work work{uuid, name.toString(), notes.toString(), {}, brief.toString()};
    for (const QJsonValue& file : files.toArray()) {
        // One entry that is not a string refuses the whole work, so a document is never dropped
        // unnoticed.
        if (!file.isString()) {
            return std::nullopt;
        }
        work.files.append(file.toString());
    }
    return work;
}
