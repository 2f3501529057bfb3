/*
 * Hands QML a set of constants through one singleton, each property reading a static getter that
 * C++ code can also call without an instance. The plain numbers and the ink are given inline here,
 * while the fonts, the fills and the texts come from the source file. The properties are CONSTANT
 * and have no change signal, so a getter must return the same value for as long as the program
 * runs.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The health block's look: the summary row, the problem cards with their
// fix buttons, and its texts for QML.
class HealthBlockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont checkingFont READ checkingFont CONSTANT)
    Q_PROPERTY(QFont summaryFont READ summaryFont CONSTANT)
    Q_PROPERTY(QFont areaFont READ areaFont CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont causeFont READ causeFont CONSTANT)
    Q_PROPERTY(QFont effectFont READ effectFont CONSTANT)
    Q_PROPERTY(QFont fixFont READ fixFont CONSTANT)
    Q_PROPERTY(double readingSpacing READ readingSpacing CONSTANT)
    Q_PROPERTY(double columnSpacing READ columnSpacing CONSTANT)
    Q_PROPERTY(double summarySpacing READ summarySpacing CONSTANT)
    Q_PROPERTY(double summarySymbolSize READ summarySymbolSize CONSTANT)
    Q_PROPERTY(double againSymbolSize READ againSymbolSize CONSTANT)
    Q_PROPERTY(double cardSpacing READ cardSpacing CONSTANT)
    Q_PROPERTY(double headSpacing READ headSpacing CONSTANT)
    Q_PROPERTY(double dotSize READ dotSize CONSTANT)
    Q_PROPERTY(double gapMinimum READ gapMinimum CONSTANT)
    Q_PROPERTY(double cardPadding READ cardPadding CONSTANT)
    Q_PROPERTY(double cardRadius READ cardRadius CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(double cardStrokeWidth READ cardStrokeWidth CONSTANT)
    Q_PROPERTY(double fixSpacing READ fixSpacing CONSTANT)
    Q_PROPERTY(double fixPaddingH READ fixPaddingH CONSTANT)
    Q_PROPERTY(double fixPaddingV READ fixPaddingV CONSTANT)
    Q_PROPERTY(QColor fixFill READ fixFill CONSTANT)
    Q_PROPERTY(QColor fixInk READ fixInk CONSTANT)
    Q_PROPERTY(double fixSpinnerScale READ fixSpinnerScale CONSTANT)
    Q_PROPERTY(QString checkingText READ checkingText CONSTANT)
    Q_PROPERTY(QString fixingText READ fixingText CONSTANT)
    Q_PROPERTY(QString checkAgainText READ checkAgainText CONSTANT)

public:
    using QObject::QObject;

    // Defined in the source file, which keeps the font helpers out of this header and lets a size
    // change without rebuilding what includes it.
    static QFont checkingFont();
    static QFont summaryFont();
    static QFont areaFont();
    static QFont titleFont();
    static QFont causeFont();
    static QFont effectFont();
    static QFont fixFont();
    static double readingSpacing() { return 7; }
    static double columnSpacing() { return 8; }
    static double summarySpacing() { return 8; }
    static double summarySymbolSize() { return 14; }
    static double againSymbolSize() { return 12; }
    static double cardSpacing() { return 4; }
    static double headSpacing() { return 7; }
    static double dotSize() { return 7; }
    static double gapMinimum() { return 4; }
    static double cardPadding() { return 10; }
    // With a padding of 10, content starts 10 in from both edges, about 1.4 from the centre of
    // this corner's arc, so the rounding does not cut into it.
    static double cardRadius() { return 11; }
    static QColor cardFill();
    // Must stay a double on its way to QML: cut to an integer, 0.7 would become 0 and leave no
    // stroke.
    static double cardStrokeWidth() { return 0.7; }
    static double fixSpacing() { return 4; }
    static double fixPaddingH() { return 10; }
    static double fixPaddingV() { return 5; }
    static QColor fixFill();
    static QColor fixInk() { return Qt::black; }
    // A factor, unlike the lengths above: a spinner 20 wide would show 12 wide.
    static double fixSpinnerScale() { return 0.6; }
    // The wording is kept in healthcontent, so a text is changed there and not here.
    static QString checkingText();
    static QString fixingText();
    static QString checkAgainText();
};
