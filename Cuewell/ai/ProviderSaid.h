#pragma once

#include <QString>

// What a provider said about a failure, as a view may show it inside a
// sentence of its own: anything shaped like a key taken out (KeyScrub), only
// its first sentence kept, and without the sentence's closing punctuation,
// which the quoting sentence gives once.
class ProviderSaid {
public:
    static QString shown(const QString& detail);
};
