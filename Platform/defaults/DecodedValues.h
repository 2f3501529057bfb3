#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

namespace platform {

// Values of an INI settings file that Qt would decode from a binary stream
// when it reads them ("@Variant(…)", "@DateTime(…)"). The product writes
// none, and a crafted one can ask for any amount of memory. A value is read
// here as Qt reads it (quotes, escapes such as "\x40", line continuations,
// and a comma list whose every element Qt decodes on its own), so no spelling
// of such a value passes.
namespace decodedvalues {

// The texts Qt makes of a raw value: one element, or every element of a
// comma list.
QStringList unescaped(QByteArrayView raw);

// Whether Qt would decode the raw value (or one of its elements) from a
// binary stream.
bool decodesFromBinary(QByteArrayView raw);

// The file's text without the entries whose values Qt would decode from a
// binary stream; `dropped` counts them.
QByteArray withoutThem(const QByteArray& file, int& dropped);

}  // namespace decodedvalues
}  // namespace platform
