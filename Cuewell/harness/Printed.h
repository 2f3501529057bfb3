#pragma once

#include <QString>
#include <QStringList>

// The plain text forms in which the harness prints values.
namespace printed {

// A text in quotation marks: "text".
QString quoted(const QString& text);
// A case with a text: name("text").
QString withText(const QString& name, const QString& text);
// A truth value: true or false.
QString truth(bool value);
// A list of texts: ["a", "b"].
QString list(const QStringList& items);
// A number in its shortest form that reads back the same, with ".0" on a
// whole one: 1.0, 0.25, 1e-07.
QString number(double value);
// A rectangle: (x, y, w, h), each a number as above.
QString rect(double x, double y, double width, double height);
// A text in its debug form: in quotation marks, with the quotation mark,
// the backslash and control characters escaped (\n, \r, \t, \0, other
// ones as \u{1b}).
QString debug(const QString& text);
// A number in a printf format ("%6.2f  ", "%.1f s"), one value.
QString formatted(const char* format, double value);

}  // namespace printed
