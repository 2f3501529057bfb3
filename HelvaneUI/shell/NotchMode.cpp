/*
 * Holds the measurements, name and motion of the notch's modes in one table and answers the
 * per-mode questions from it. Lookups by mode go straight to the row at the enum's number, while
 * fromRawValue() searches the names. The list of cases and the hash are derived from the same
 * rows. Keyboard focus is the exception, decided by a direct comparison.
 */
#include "HelvaneUI/shell/NotchMode.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;

namespace {

struct NotchModeRow {
    NotchMode mode;
    QString name;
    double width;
    double height;
    double radius;
    MotionContext motion;
};

// Rows must stand in the enum's declaration order, because notchModeRow() uses the mode's number
// as the index. Swapping two rows would give each mode the other's size, name and motion. The
// table is built once, on first use.
const std::array<NotchModeRow, 10>& notchModeTable() {
    static const std::array<NotchModeRow, 10> table{{
        {NotchMode::idle, u"idle"_s, 200, 32, 12, MotionContext::notchMorph},
        {NotchMode::peek, u"peek"_s, 300, 54, 16, MotionContext::hover},
        {NotchMode::compact, u"compact"_s, 216, 37, 12, MotionContext::notchMorph},
        {NotchMode::activity, u"activity"_s, 420, 323, 24, MotionContext::notchMorph},
        {NotchMode::conversation, u"conversation"_s, 420, 323, 24, MotionContext::notchMorph},
        {NotchMode::resultArrival, u"resultArrival"_s, 380, 168, 24, MotionContext::resultArrival},
        {NotchMode::approval, u"approval"_s, 350, 175, 24, MotionContext::approval},
        {NotchMode::media, u"media"_s, 350, 112, 24, MotionContext::notchMorph},
        {NotchMode::urgent, u"urgent"_s, 350, 175, 24, MotionContext::alert},
        {NotchMode::results, u"results"_s, 420, 216, 24, MotionContext::notchMorph},
    }};
    return table;
}

// The index isn't checked, so the mode must be one of the declared cases.
const NotchModeRow& notchModeRow(NotchMode mode) {
    return notchModeTable()[static_cast<size_t>(mode)];
}

}  // namespace

namespace notchmode {

const std::array<NotchMode, 10>& allCases() {
    static const std::array<NotchMode, 10> cases = [] {
        std::array<NotchMode, 10> all{};
        for (size_t index = 0; index < all.size(); ++index) {
            all[index] = notchModeTable()[index].mode;
        }
        return all;
    }();
    return cases;
}

QString rawValue(NotchMode mode) {
    return notchModeRow(mode).name;
}

std::optional<NotchMode> fromRawValue(const QString& raw) {
    for (const NotchModeRow& row : notchModeTable()) {
        if (row.name == raw) {
            return row.mode;
        }
    }
    return std::nullopt;
}

QSizeF size(NotchMode mode) {
    const NotchModeRow& row = notchModeRow(mode);
    return {row.width, row.height};
}

double cornerRadius(NotchMode mode) {
    return notchModeRow(mode).radius;
}

MotionContext motion(NotchMode mode) {
    return notchModeRow(mode).motion;
}

bool mayTakeFocus(NotchMode mode) {
    return mode == NotchMode::conversation;
}

}  // namespace notchmode

// Hashing the name keeps equal modes at equal hashes for a given seed; the call inside picks the
// QString overload, not this one.
size_t qHash(NotchMode mode, size_t seed) {
    return qHash(notchmode::rawValue(mode), seed);
}
