#pragma once

#include <QColor>
#include <QString>

// The fixed sample state the screen pictures show: the notch geometry set
// on every notch model, the backdrop behind the notch and prompter
// pictures, and the sample texts, each exactly as the pictures read it.
namespace Snapshots::samples {

inline constexpr double top = 38;
inline constexpr double notchWidth = 209;
// The padding around the prompter's island picture.
inline constexpr double islandPadding = 24;

// sRGB 42, 58, 106.
inline QColor backdrop() {
    return QColor::fromRgbF(42.0 / 255, 58.0 / 255, 106.0 / 255, 1);
}

// The learned speaking style: three lines, and the first two of them.
inline QString style() {
    return QStringLiteral("I keep my sentences short and get to the point.\n"
                          "I start with \u201Clook\u201D when something matters.\n"
                          "I ask a question back instead of saying no.");
}
inline QString shortStyle() {
    return QStringLiteral("I keep my sentences short and get to the point.\n"
                          "I start with \u201Clook\u201D when something matters.");
}

inline QString explanation() {
    return QStringLiteral("WANT: A lower price if they sign for two years.\n"
                          "WHY: This quarter's budget is fixed, so they need a smaller bill.\n"
                          "SAY: For two years I can take 15% off. Shall I send it today?");
}

inline QString answerLine() {
    return QStringLiteral("Two years, 15% off: say it with the start date, then ask who signs.");
}

inline QString script() {
    return QStringLiteral("Good morning. Today I want to show you what we built this year, and why it matters to you.");
}

// The language list's chosen second language.
inline QString chosenLanguage() {
    return QStringLiteral("es-MX");
}

// The name the profile shows in place of the account's.
inline QString name() {
    return QStringLiteral("Alex Morgan");
}

// The key Claude is linked by for the run: made up, held only in memory.
inline QString claudeKey() {
    return QStringLiteral("sk-ant-api03-sample-0000000000000000000000000000000000000000");
}

// The time of day the sample updater last checked.
inline constexpr int checkedHour = 9;
inline constexpr int checkedMinute = 41;

}  // namespace Snapshots::samples
