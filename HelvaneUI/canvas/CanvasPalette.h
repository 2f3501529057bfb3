#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The fixed colour of a canvas state word, the same in both schemes: the
// dot of a canvas card and the marks of a steps flow.
namespace CanvasPalette {

// "ok" and "done" green, "working" blue, "failed" red, "attention" amber;
// "waiting", no word and any other word (matched exactly, so "Done" too)
// white at 35 %.
QColor color(const std::optional<QString>& word);

}  // namespace CanvasPalette
