#pragma once

#include <QString>

#include <optional>

// The card shown in place of a block that cannot be drawn: a heading that
// names what is not drawn, an optional reason and the fallback text.
struct UnsupportedBlockLook {
    // The most characters (as a reader counts them) of the kind the heading
    // shows; a longer kind is cut there with no ellipsis.
    static constexpr qsizetype kindLimit = 40;
    static constexpr double spacing = 5;
    static constexpr double headingSpacing = 6;
    static constexpr double padding = 12;
    static constexpr double radius = 12;
    static constexpr double borderWidth = 1;
    static constexpr double symbolSize = 11;

    QString symbol;
    QString heading;
    // Present, even empty, when the block was given a reason.
    std::optional<QString> reason;
    // The text shown, absent when the fallback text is empty.
    std::optional<QString> text;
    // Heading, reason and text as the one item assistive technology reads.
    QString accessibleName;

    static UnsupportedBlockLook of(const QString& kind, const QString& text, const std::optional<QString>& reason);

    // The fallback text as shown: each "<" turned into "‹" when the text
    // looks active. This is cosmetic, so the reader sees the text is inert;
    // what keeps it inert is that it is only ever drawn as plain text.
    static QString shownText(const QString& text);
};
