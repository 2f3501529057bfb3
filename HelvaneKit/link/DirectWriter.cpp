#include "HelvaneKit/link/DirectWriter.h"

#include "HelvaneKit/link/DirectCoding.h"

void DirectWriter::setString(QStringView field, const QString& value) {
    setValue(field, value);
}

void DirectWriter::setBool(QStringView field, bool value) {
    setValue(field, value);
}

void DirectWriter::setInteger(QStringView field, qint64 value) {
    setValue(field, value);
}

void DirectWriter::setDate(QStringView field, const QDateTime& value) {
    setValue(field, DirectCoding::formatDate(value));
}

void DirectWriter::setStrings(QStringView field, const QStringList& values) {
    setValue(field, QJsonArray::fromStringList(values));
}

void DirectWriter::setValue(QStringView field, const QJsonValue& value) {
    object_.insert(DirectCoding::snakeCase(field), value);
}

void DirectWriter::setString(QStringView field, const std::optional<QString>& value) {
    if (value) {
        setString(field, *value);
    }
}

void DirectWriter::setBool(QStringView field, const std::optional<bool>& value) {
    if (value) {
        setBool(field, *value);
    }
}

void DirectWriter::setInteger(QStringView field, const std::optional<qint64>& value) {
    if (value) {
        setInteger(field, *value);
    }
}

void DirectWriter::setDate(QStringView field, const std::optional<QDateTime>& value) {
    if (value) {
        setDate(field, *value);
    }
}
