#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Lines of text a tool or a file gave: cut at every line break (line feed,
// carriage return and the pair of both, vertical tab, form feed, U+0085,
// U+2028, U+2029), spaces and tabs trimmed from both ends, empty lines
// dropped.
namespace outputlines {

QStringList trimmedLines(QStringView text);

// True when the text holds any of those line breaks.
bool hasLineBreak(QStringView text);

}  // namespace outputlines
