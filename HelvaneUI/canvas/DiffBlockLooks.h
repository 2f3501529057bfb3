/*
 * Offers the diff block's look to QML as properties of a singleton and to C++ as static methods
 * that need no instance. The properties are CONSTANT and have no change signal, so a value that
 * varied at run time would not reach bindings that had already read it. Colours that depend on a
 * line's kind need an argument and are therefore invokable functions. Plain numbers are written
 * here, while fonts, translucent fills and texts are made in the source file from shared helpers.
 */
#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The worktree diff block's look: its fonts, the fixed colours of added,
// deleted and hunk lines, the file list's card, the change bar's cells and
// the action capsules, and its texts for QML.
class DiffBlockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor blue READ blue CONSTANT)
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor red READ red CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QFont messageFont READ messageFont CONSTANT)
    Q_PROPERTY(QFont noteFont READ noteFont CONSTANT)
    Q_PROPERTY(QFont branchFont READ branchFont CONSTANT)
    Q_PROPERTY(QFont baseFont READ baseFont CONSTANT)
    Q_PROPERTY(QFont totalsFont READ totalsFont CONSTANT)
    Q_PROPERTY(QFont filesFont READ filesFont CONSTANT)
    Q_PROPERTY(QFont nameFont READ nameFont CONSTANT)
    Q_PROPERTY(QFont folderFont READ folderFont CONSTANT)
    Q_PROPERTY(QFont binaryFont READ binaryFont CONSTANT)
    Q_PROPERTY(QFont barFont READ barFont CONSTANT)
    Q_PROPERTY(QFont lineFont READ lineFont CONSTANT)
    Q_PROPERTY(QFont buttonFont READ buttonFont CONSTANT)
    Q_PROPERTY(double mergeSymbolSize READ mergeSymbolSize CONSTANT)
    Q_PROPERTY(double arrowSymbolSize READ arrowSymbolSize CONSTANT)
    Q_PROPERTY(double chevronSize READ chevronSize CONSTANT)
    Q_PROPERTY(double buttonSymbolSize READ buttonSymbolSize CONSTANT)
    Q_PROPERTY(double noteSymbolSize READ noteSymbolSize CONSTANT)
    Q_PROPERTY(double columnSpacing READ columnSpacing CONSTANT)
    Q_PROPERTY(double headerSpacing READ headerSpacing CONSTANT)
    Q_PROPERTY(double gapMinimum READ gapMinimum CONSTANT)
    Q_PROPERTY(double readingSpacing READ readingSpacing CONSTANT)
    Q_PROPERTY(double listRadius READ listRadius CONSTANT)
    Q_PROPERTY(QColor listFill READ listFill CONSTANT)
    Q_PROPERTY(double rowSpacing READ rowSpacing CONSTANT)
    Q_PROPERTY(double rowPaddingH READ rowPaddingH CONSTANT)
    Q_PROPERTY(double rowPaddingV READ rowPaddingV CONSTANT)
    Q_PROPERTY(double labelSpacing READ labelSpacing CONSTANT)
    Q_PROPERTY(double openTurn READ openTurn CONSTANT)
    Q_PROPERTY(Motion openSpring READ openSpring CONSTANT)
    Q_PROPERTY(Motion linesFade READ linesFade CONSTANT)
    Q_PROPERTY(double dividerHeight READ dividerHeight CONSTANT)
    Q_PROPERTY(QColor dividerFill READ dividerFill CONSTANT)
    Q_PROPERTY(double barSpacing READ barSpacing CONSTANT)
    Q_PROPERTY(double cellSpacing READ cellSpacing CONSTANT)
    Q_PROPERTY(double cellSize READ cellSize CONSTANT)
    Q_PROPERTY(double cellRadius READ cellRadius CONSTANT)
    Q_PROPERTY(QColor linesFill READ linesFill CONSTANT)
    Q_PROPERTY(double linesPaddingV READ linesPaddingV CONSTANT)
    Q_PROPERTY(double lineSpacing READ lineSpacing CONSTANT)
    Q_PROPERTY(double linePaddingH READ linePaddingH CONSTANT)
    Q_PROPERTY(double linePaddingV READ linePaddingV CONSTANT)
    Q_PROPERTY(double prefixWidth READ prefixWidth CONSTANT)
    Q_PROPERTY(double actionSpacing READ actionSpacing CONSTANT)
    Q_PROPERTY(double buttonSpacing READ buttonSpacing CONSTANT)
    Q_PROPERTY(double buttonPaddingH READ buttonPaddingH CONSTANT)
    Q_PROPERTY(double buttonPaddingV READ buttonPaddingV CONSTANT)
    Q_PROPERTY(QColor primaryButtonFill READ primaryButtonFill CONSTANT)
    Q_PROPERTY(QColor buttonFill READ buttonFill CONSTANT)
    Q_PROPERTY(QColor primaryButtonInk READ primaryButtonInk CONSTANT)
    Q_PROPERTY(QString readingText READ readingText CONSTANT)
    Q_PROPERTY(QString goneText READ goneText CONSTANT)
    Q_PROPERTY(QString noChangesText READ noChangesText CONSTANT)
    Q_PROPERTY(QString truncatedText READ truncatedText CONSTANT)
    Q_PROPERTY(QString uncommittedText READ uncommittedText CONSTANT)
    Q_PROPERTY(QString binaryText READ binaryText CONSTANT)

public:
    using QObject::QObject;

    // Blue, green and red repeat the values in CompareLook, so a change must be made in both
    // places for the two blocks to keep matching.
    static QColor blue() { return QColor(110, 168, 254); }
    // Green and red colour the bar's cells and the line prefixes in full and tint the rows at 0.09
    // opacity, so changing one here alters all three.
    static QColor green() { return QColor(74, 222, 128); }
    static QColor red() { return QColor(255, 105, 97); }
    static QColor amber() { return QColor(255, 179, 64); }

    static QFont messageFont();
    static QFont noteFont();
    // The branch, base, name, folder and line fonts are monospaced and rounded to whole pixels;
    // the others pass their fractional sizes on to Fonts.
    static QFont branchFont();
    static QFont baseFont();
    // Uses the tabular face, as barFont() does, so that changing digits do not shift the text
    // beside them.
    static QFont totalsFont();
    static QFont filesFont();
    static QFont nameFont();
    static QFont folderFont();
    static QFont binaryFont();
    static QFont barFont();
    static QFont lineFont();
    static QFont buttonFont();
    static double mergeSymbolSize() { return 12; }
    static double arrowSymbolSize() { return 9; }
    static double chevronSize() { return 8.5; }
    static double buttonSymbolSize() { return 10.5; }
    static double noteSymbolSize() { return 10.5; }
    static double columnSpacing() { return 10; }
    static double headerSpacing() { return 8; }
    static double gapMinimum() { return 6; }
    static double readingSpacing() { return 7; }
    static double listRadius() { return 12; }
    static QColor listFill();
    static double rowSpacing() { return 8; }
    // Equal to linePaddingH(), so a file row and a diff line padded by them get the same inset;
    // change the two together to keep it.
    static double rowPaddingH() { return 10; }
    static double rowPaddingV() { return 7; }
    static double labelSpacing() { return 4; }
    // A quarter turn when used as a QML rotation, which counts in degrees.
    static double openTurn() { return 90; }
    // The motion is returned by value, so a caller may adjust its copy, as
    // CompareLook::glowMotion() does with the delay, without affecting others.
    static Motion openSpring() { return Motion::spring(0.3, 0.85); }
    // The length is in seconds, so this lasts 200 ms, whereas a motion's delayMs counts
    // milliseconds.
    static Motion linesFade() { return Motion::easeInOut(0.2); }
    // Thinner than one logical pixel: at a scale of 2 it covers 1.2 device pixels, at a scale of 1
    // less than one, so its look depends on the display.
    static double dividerHeight() { return 0.6; }
    static QColor dividerFill();
    static double barSpacing() { return 6; }
    static double cellSpacing() { return 1.5; }
    // Together with cellSpacing() this sets the bar's length: five cells, for example, would take
    // 5 * 7 + 4 * 1.5 = 41.
    static double cellSize() { return 7; }
    // Keep this below half of cellSize(), which is 3.5; at that value a cell would turn into a
    // circle.
    static double cellRadius() { return 1.5; }
    static QColor linesFill();
    static double linesPaddingV() { return 4; }
    static double lineSpacing() { return 6; }
    static double linePaddingH() { return 10; }
    static double linePaddingV() { return 1.5; }
    // A fixed width keeps the text of different lines aligned, even where prefixColor() makes the
    // prefix transparent.
    static double prefixWidth() { return 10; }
    static double actionSpacing() { return 6; }
    static double buttonSpacing() { return 5; }
    static double buttonPaddingH() { return 10; }
    static double buttonPaddingV() { return 5.5; }
    // Nearly white, to carry the black primaryButtonInk(); a darker fill would need a lighter ink
    // with it.
    static QColor primaryButtonFill();
    static QColor buttonFill();
    static QColor primaryButtonInk() { return Qt::black; }
    static QString readingText();
    static QString goneText();
    static QString noChangesText();
    static QString truncatedText();
    static QString uncommittedText();
    static QString binaryText();

    // A change bar cell by its kind ("add", "del", "none").
    Q_INVOKABLE static QColor cellColor(const QString& kind);
    // A diff line's prefix, text and row colours by its kind ("add", "del",
    // "hunk", "context"); the text takes the palette's primary colour.
    Q_INVOKABLE static QColor prefixColor(const QString& kind);
    // The primary colour is passed in because this class holds no palette. A QML binding that
    // names the palette's colour in the call runs again when that colour changes, which a CONSTANT
    // property could not offer.
    Q_INVOKABLE static QColor lineTextColor(const QString& kind, const QColor& primary);
    // Transparent for kinds other than "add" and "del", so whatever is drawn behind those rows
    // shows through unchanged.
    Q_INVOKABLE static QColor lineFill(const QString& kind);
};
