#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

// A path written in a small subset of the SVG path language, in a design
// box 300 wide and 105 high: absolute M, L, C and Q with numbers separated
// by spaces or commas. Any other command letter draws nothing and skips
// one token per step; a number that does not read, or is missing, is 0.
class SvgPathShape {
public:
    explicit SvgPathShape(QString text) : text_(std::move(text)) {}

    static constexpr double designWidth = 300;
    static constexpr double designHeight = 105;

    // The path with the design box mapped onto the rectangle.
    QPainterPath path(const QRectF& rect) const;

    // The text cut into tokens: every letter alone, commas as spaces, split
    // at spaces only.
    static QStringList tokens(const QString& text);
    // A whole token as a plain decimal (optional sign, digits, optional
    // fraction), else 0.
    static double number(const QString& token);

private:
    QString text_;
};
