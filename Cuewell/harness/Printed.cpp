/*
 * Turns values into the plain text of the harness's output. The larger forms are built from the
 * smaller ones, list and withText from quoted and rect from number, so a change to one of those
 * shows in the others.
 */
#include "Cuewell/harness/Printed.h"

#include <QLocale>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace printed {

// Nothing is escaped, so quotation marks and line breaks inside the text come out as they are;
// debug is the form that escapes them.
QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

QString debug(const QString& text) {
    QString shown = u"\""_s;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            shown += u"\\\""_s;
            break;
        case u'\\':
            shown += u"\\\\"_s;
            break;
        case u'\n':
            shown += u"\\n"_s;
            break;
        case u'\r':
            shown += u"\\r"_s;
            break;
        case u'\t':
            shown += u"\\t"_s;
            break;
        case u'\0':
            shown += u"\\0"_s;
            break;
        default:
            if (c.category() == QChar::Other_Control) {
                shown += u"\\u{"_s + QString::number(c.unicode(), 16) + u'}';
            } else {
                shown += c;
            }
        }
    }
    return shown + u'"';
}

QString withText(const QString& name, const QString& text) {
    return name + u'(' + quoted(text) + u')';
}

QString truth(bool value) {
    return value ? u"true"_s : u"false"_s;
}

QString list(const QStringList& items) {
    QStringList shown;
    for (const QString& item : items) {
        shown.append(quoted(item));
    }
    return u'[' + shown.join(u", "_s) + u']';
}

QString number(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Only bare digits get ".0": 3 becomes "3.0", while 0.25, 1e-07, inf and nan stay as they are.
    const bool whole =
        !text.contains(u'.') && !text.contains(u'e') && !text.contains(u"inf"_s) && !text.contains(u"nan"_s);
    if (whole) {
        text += u".0"_s;
    }
    return text;
}

QString rect(double x, double y, double width, double height) {
    return u'(' + number(x) + u", "_s + number(y) + u", "_s + number(width) + u", "_s + number(height) + u')';
}

// `format` must hold exactly one conversion, for a double; anything else is undefined behaviour in
// snprintf.
QString formatted(const char* format, double value) {
    char buffer[128];
    const int written = std::snprintf(buffer, sizeof buffer, format, value);
    if (written < 0) {
        return {};
    }
    // snprintf returns the length it wanted, not what fitted: for 200 bytes it returns 200 with
    // 127 in the buffer, so the length is capped.
    return QString::fromUtf8(buffer, qMin(written, int(sizeof buffer) - 1));
}

}  // namespace printed
