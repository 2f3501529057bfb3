/*
 * Updates the kept row after a change to the list, and searches backward only when the row it kept
 * is removed or stops passing.
 */
#include "HelvaneKit/conversation/NewestRow.h"

void NewestRow::appended(const Messages& messages) {
    if (test_(messages.constLast())) {
        row_ = messages.size() - 1;
    }
}

void NewestRow::changed(const Messages& messages, qsizetype row) {
    const bool passes = test_(messages.at(row));
    if (passes && row > row_) {
        row_ = row;
    } else if (!passes && row == row_) {
        findFrom(messages, row - 1);
    }
}

void NewestRow::removed(const Messages& messages, qsizetype row) {
    if (row == row_) {
        // The list has closed up: with row 3 gone, row 2 is the next older candidate.
        findFrom(messages, row - 1);
    } else if (row < row_) {
        --row_;
    }
}

void NewestRow::findFrom(const Messages& messages, qsizetype from) {
    row_ = from;
    while (row_ >= 0 && !test_(messages.at(row_))) {
        --row_;
    }
}
