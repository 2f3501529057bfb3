#pragma once

#include <QString>

// Dotted release versions compared number by number.
class ReleaseVersion {
public:
    // Whether a is newer than b: each is split at "." with empty pieces
    // dropped; a piece that is not an optional sign and digits counts as 0,
    // and so does a missing one; the first differing position decides.
    // 1.10 is newer than 1.9; 1.2 and 1.2.0 are the same.
    static bool isNewer(const QString& a, const QString& b);
};
