#pragma once

#include "HelvaneKit/canvas/SearchPattern.h"

// The patterns of the reply dialect, each compiled once on first use.
class ReplyPatterns {
public:
    ReplyPatterns() = delete;

    static const SearchPattern& heading();
    static const SearchPattern& rule();
    static const SearchPattern& bulletItem();
    static const SearchPattern& numberedItem();
    static const SearchPattern& tableSeparator();
    static const SearchPattern& leadingMarks();
};
