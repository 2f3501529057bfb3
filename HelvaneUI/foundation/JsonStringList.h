#pragma once

#include <QJsonValue>
#include <QStringList>

#include <optional>

// The strings of a JSON array that holds strings only; none for any other
// value, an array with one entry of another kind included.
std::optional<QStringList> jsonStringList(const QJsonValue& value);
