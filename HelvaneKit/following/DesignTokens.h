/*
 * Holds plain numbers fixed at compile time, with no state and no call order to keep. Most of the
 * nested structs only group names, while Extent and Span are value types whose instances fill Size
 * and Motion. Static constexpr members are implicitly inline, so many sources can include the
 * header without a separate definition.
 */
#pragma once

#include <QtGlobal>

// Fixed user-interface constants of the core library: colours (0xRRGGBB),
// spacings, radii, sizes, type sizes, motion timings and one row limit.
struct DesignTokens {
    // The values carry no alpha byte, so a colour type that reads 0xAARRGGBB needs one added. For
    // example, 0xCF997D is red 207, green 153 and blue 125.
    struct Hex {
        static constexpr quint32 background = 0x000000;
        static constexpr quint32 surface = 0x141416;
        static constexpr quint32 raised = 0x1C1C1E;
        static constexpr quint32 border = 0x242426;
        static constexpr quint32 connector = 0x343438;
        static constexpr quint32 textPrimary = 0xF2F2F4;
        static constexpr quint32 textSecondary = 0xA0A0A6;
        // Light enough that small tertiary text on the black background
        // keeps 4.5:1 as drawn, where antialiasing lightens thin strokes.
        static constexpr quint32 textMuted = 0x7B7B82;
        static constexpr quint32 success = 0x8ABD9C;
        static constexpr quint32 warning = 0xC9AA84;
        static constexpr quint32 error = 0xD08B8B;
        static constexpr quint32 claude = 0xCF997D;
        static constexpr quint32 codex = 0xC4C8CE;
        static constexpr quint32 gemini = 0x95ACD9;
    };

    struct Spacing {
        static constexpr double xxs = 4;
        static constexpr double xs = 8;
        static constexpr double s = 12;
        static constexpr double m = 16;
        static constexpr double l = 20;
        static constexpr double xl = 24;
        static constexpr double xxl = 32;
    };

    struct Radius {
        static constexpr double small = 12;
        static constexpr double medium = 16;
        static constexpr double large = 20;
    };

    // Declared ahead of Size, whose constexpr members need the complete type. Equality compares
    // the doubles exactly, with no tolerance.
    struct Extent {
        double width;
        double height;
        constexpr bool operator==(const Extent&) const = default;
    };

    struct Size {
        static constexpr double hitTarget = 44;
        static constexpr double agentIcon = 37;
        static constexpr double agentIconCompact = 28;
        static constexpr Extent notchCompact{216, 37};
        static constexpr Extent notchExpandedMax{420, 323};
        static constexpr Extent notchAlert{350, 175};
        static constexpr double onboardingMaxWidth = 480;
    };

    struct TypeScale {
        static constexpr double title = 28;
        static constexpr double titleSmall = 24;
        static constexpr double body = 15;
        static constexpr double metadata = 12;
        static constexpr double metric = 25;
    };

    // A closed range of seconds.
    struct Span {
        double lower;
        double upper;
        // Both ends count: hover contains 0.16 and 0.22 themselves. A NaN fails the comparisons
        // and is reported as outside.
        constexpr bool contains(double value) const { return value >= lower && value <= upper; }
        constexpr bool operator==(const Span&) const = default;
    };

    struct Motion {
        static constexpr Span hover{0.16, 0.22};
        static constexpr Span morph{0.26, 0.35};
        static constexpr Span tab{0.15, 0.2};
        static constexpr Span alert{0.22, 0.28};
        // Lies inside morph (0.26 to 0.35), as hoverDefault's 0.18 lies inside hover (0.16 to
        // 0.22). Nothing here checks this, so change a range and its default together.
        static constexpr double morphDefault = 0.3;
        static constexpr double hoverDefault = 0.18;
    };

    static constexpr int maxAmbientRows = 3;
};
