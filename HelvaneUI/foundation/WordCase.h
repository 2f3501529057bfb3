#pragma once

#include <QString>

namespace wordcase {

// The first letter of each space-, tab- or line-separated word in upper
// case, the other letters in lower case.
QString capitalised(const QString& text);

}  // namespace wordcase
