#pragma once

#include <QString>

// One result or request waiting in the ready list.
struct ReadyItem {
    QString id;
    QString title;
    QString detail;
    QString glyph;
    // Waits for the user's decision, rather than being simply ready.
    bool needsYou = false;

    bool operator==(const ReadyItem&) const = default;
};

size_t qHash(const ReadyItem& item, size_t seed = 0);
