#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// Builds the JSON object of a direct-message body from its field names:
// each name is written under its snake_case key, dates in the coding's
// form, and an absent optional is left out (never written as null).
class DirectWriter {
public:
    void setString(QStringView field, const QString& value);
    void setBool(QStringView field, bool value);
    void setInteger(QStringView field, qint64 value);
    void setDate(QStringView field, const QDateTime& value);
    void setStrings(QStringView field, const QStringList& values);
    void setValue(QStringView field, const QJsonValue& value);

    void setString(QStringView field, const std::optional<QString>& value);
    void setBool(QStringView field, const std::optional<bool>& value);
    void setInteger(QStringView field, const std::optional<qint64>& value);
    void setDate(QStringView field, const std::optional<QDateTime>& value);

    template <typename Record>
    void setObjects(QStringView field, const std::vector<Record>& records) {
        QJsonArray array;
        for (const Record& record : records) {
            array.append(record.toJson());
        }
        setValue(field, array);
    }

    const QJsonObject& object() const { return object_; }

private:
    QJsonObject object_;
};
