#pragma once

#include <QString>

// Whether a pasted text is shaped like an API key: 20 to 400 characters
// after trimming, no white space inside (two keys on two lines, a sentence)
// and no web address.
class KeyShape {
public:
    static bool accepts(const QString& trimmed);
};
