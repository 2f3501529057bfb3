#pragma once

#include "HelvaneUI/canvas/CanvasWidgetRecords.h"
#include "Platform/result/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The stored form of the quick notes, which a host keeps: a JSON array of
// objects with the keys "id" (string), "text" (string), "done" and
// "pinned" (booleans) and "created" (an RFC 3339 date, written in UTC with
// milliseconds), written in that order. Reading needs all five keys with
// those types and ignores any others; a note that fails fails the whole
// list, with a sentence that names its place in it.
namespace quicknotejson {

// The keys of a note's object, in the order they are written.
enum class Key {
    id,
    text,
    done,
    pinned,
    created
};

QString textOf(Key key);
// The key that text is, exactly (case and every character); none for any
// other text.
std::optional<Key> keyOf(const QString& text);

QByteArray write(const QList<QuickNote>& notes);
platform::Result<QList<QuickNote>> read(const QByteArray& json);

}  // namespace quicknotejson
