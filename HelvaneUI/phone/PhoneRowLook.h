#pragma once

// The measures of one phone row: its paddings, its least height and where
// its separator starts. A row with a subtitle is padded less, as its two
// lines fill it; the separator of a row with an icon starts under the
// title (16 padding, 32 tile, 13 spacing).
struct PhoneRowLook {
    double paddingH = 16;
    double paddingV = 13;
    double minHeight = 52;
    double spacing = 13;
    double leastGap = 6;
    double lineSpacing = 2;
    double titleSize = 17;
    double subtitleSize = 14;
    double separatorInset = 16;
    double separatorHeight = 0.5;

    static PhoneRowLook of(bool hasIcon, bool hasSubtitle);

    bool operator==(const PhoneRowLook&) const = default;
};
