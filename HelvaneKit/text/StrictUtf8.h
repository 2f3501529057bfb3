#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// The bytes read as UTF-8, or nothing when any of them is not well-formed
// UTF-8 (a stray continuation byte, an overlong form, a surrogate or a
// sequence cut at the end).
std::optional<QString> strictUtf8(QByteArrayView bytes);
