/*
 * Gives QML one singleton to read the history page's look from, and C++ the same values through
 * static getters that need no instance. The properties are CONSTANT and have no change signal, so
 * a binding is not told to read again and a getter has to keep returning the same value. paneWidth
 * is invokable rather than a property because its result depends on an argument. Plain numbers are
 * defined inline here; colours, fonts, texts and values taken from other headers are defined in
 * the source file. A new value needs both a getter and a Q_PROPERTY line whose READ name matches
 * it.
 */
#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The colours, fonts, sizes and fixed texts of the history page, its list
// and its reader, for the views of this folder.
class HistoryLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The page.
    Q_PROPERTY(QColor divider READ divider CONSTANT)
    Q_PROPERTY(double dividerInset READ dividerInset CONSTANT)
    // The list pane.
    Q_PROPERTY(double listSpacing READ listSpacing CONSTANT)
    Q_PROPERTY(double listTrailing READ listTrailing CONSTANT)
    Q_PROPERTY(QColor searchFill READ searchFill CONSTANT)
    Q_PROPERTY(double searchRadius READ searchRadius CONSTANT)
    Q_PROPERTY(double searchPadX READ searchPadX CONSTANT)
    Q_PROPERTY(double searchPadY READ searchPadY CONSTANT)
    Q_PROPERTY(double searchSpacing READ searchSpacing CONSTANT)
    Q_PROPERTY(double searchSymbolSize READ searchSymbolSize CONSTANT)
    Q_PROPERTY(QFont searchFont READ searchFont CONSTANT)
    Q_PROPERTY(QFont listFont READ listFont CONSTANT)
    Q_PROPERTY(double loadingTop READ loadingTop CONSTANT)
    Q_PROPERTY(double noticeTop READ noticeTop CONSTANT)
    Q_PROPERTY(double treeIndent READ treeIndent CONSTANT)
    Q_PROPERTY(double treeAvatar READ treeAvatar CONSTANT)
    Q_PROPERTY(double treeTop READ treeTop CONSTANT)
    Q_PROPERTY(QColor treeLine READ treeLine CONSTANT)
    Q_PROPERTY(QFont headingFont READ headingFont CONSTANT)
    Q_PROPERTY(QFont countFont READ countFont CONSTANT)
    Q_PROPERTY(double headingSpacing READ headingSpacing CONSTANT)
    Q_PROPERTY(double headingHeight READ headingHeight CONSTANT)
    Q_PROPERTY(QFont itemFont READ itemFont CONSTANT)
    Q_PROPERTY(QFont selectedItemFont READ selectedItemFont CONSTANT)
    Q_PROPERTY(QFont itemDetailFont READ itemDetailFont CONSTANT)
    Q_PROPERTY(QColor selectedFill READ selectedFill CONSTANT)
    Q_PROPERTY(double itemRadius READ itemRadius CONSTANT)
    Q_PROPERTY(double itemPadX READ itemPadX CONSTANT)
    Q_PROPERTY(double itemPadY READ itemPadY CONSTANT)
    Q_PROPERTY(double itemShift READ itemShift CONSTANT)
    Q_PROPERTY(double statusDot READ statusDot CONSTANT)
    Q_PROPERTY(double statusSpacing READ statusSpacing CONSTANT)
    Q_PROPERTY(QColor glyphFill READ glyphFill CONSTANT)
    Q_PROPERTY(double glyphSymbolSize READ glyphSymbolSize CONSTANT)
    // The reader.
    Q_PROPERTY(double readerLeading READ readerLeading CONSTANT)
    Q_PROPERTY(double readerSpacing READ readerSpacing CONSTANT)
    Q_PROPERTY(QFont readerTitleFont READ readerTitleFont CONSTANT)
    Q_PROPERTY(QFont providerFont READ providerFont CONSTANT)
    Q_PROPERTY(QFont readerDetailFont READ readerDetailFont CONSTANT)
    Q_PROPERTY(double headerSpacing READ headerSpacing CONSTANT)
    Q_PROPERTY(double metaSpacing READ metaSpacing CONSTANT)
    Q_PROPERTY(QFont openingFont READ openingFont CONSTANT)
    Q_PROPERTY(double emptySymbolSize READ emptySymbolSize CONSTANT)
    Q_PROPERTY(QFont invitationFont READ invitationFont CONSTANT)
    Q_PROPERTY(double blockSpacing READ blockSpacing CONSTANT)
    Q_PROPERTY(double columnTrailing READ columnTrailing CONSTANT)
    Q_PROPERTY(double columnBottom READ columnBottom CONSTANT)
    Q_PROPERTY(QFont noticeFont READ noticeFont CONSTANT)
    Q_PROPERTY(double noticeSymbolSize READ noticeSymbolSize CONSTANT)
    Q_PROPERTY(QFont messageFont READ messageFont CONSTANT)
    Q_PROPERTY(double bubbleLeast READ bubbleLeast CONSTANT)
    Q_PROPERTY(QColor bubbleFill READ bubbleFill CONSTANT)
    Q_PROPERTY(double bubbleRadius READ bubbleRadius CONSTANT)
    Q_PROPERTY(double bubblePadX READ bubblePadX CONSTANT)
    Q_PROPERTY(double bubblePadY READ bubblePadY CONSTANT)
    Q_PROPERTY(double aiOpacity READ aiOpacity CONSTANT)
    Q_PROPERTY(double aiLineSpacing READ aiLineSpacing CONSTANT)
    Q_PROPERTY(QFont noteFont READ noteFont CONSTANT)
    Q_PROPERTY(QColor noteTint READ noteTint CONSTANT)
    Q_PROPERTY(QColor noteFill READ noteFill CONSTANT)
    Q_PROPERTY(double notePad READ notePad CONSTANT)
    Q_PROPERTY(double noteRadius READ noteRadius CONSTANT)
    // Step runs and asked cards.
    Q_PROPERTY(double runSpacing READ runSpacing CONSTANT)
    Q_PROPERTY(double summarySpacing READ summarySpacing CONSTANT)
    Q_PROPERTY(double chevronSize READ chevronSize CONSTANT)
    Q_PROPERTY(QFont summaryFont READ summaryFont CONSTANT)
    Q_PROPERTY(double runIndent READ runIndent CONSTANT)
    Q_PROPERTY(double stepSpacing READ stepSpacing CONSTANT)
    Q_PROPERTY(double stepSymbolSize READ stepSymbolSize CONSTANT)
    Q_PROPERTY(double stepSymbolFrame READ stepSymbolFrame CONSTANT)
    Q_PROPERTY(QFont stepFont READ stepFont CONSTANT)
    Q_PROPERTY(int stepLines READ stepLines CONSTANT)
    Q_PROPERTY(double askedSpacing READ askedSpacing CONSTANT)
    Q_PROPERTY(QFont askedLabelFont READ askedLabelFont CONSTANT)
    Q_PROPERTY(double askedSymbolSize READ askedSymbolSize CONSTANT)
    Q_PROPERTY(QFont askedFont READ askedFont CONSTANT)
    Q_PROPERTY(int askedLines READ askedLines CONSTANT)
    Q_PROPERTY(QFont toggleFont READ toggleFont CONSTANT)
    Q_PROPERTY(QColor toggleColour READ toggleColour CONSTANT)
    Q_PROPERTY(double askedPad READ askedPad CONSTANT)
    Q_PROPERTY(double askedRadius READ askedRadius CONSTANT)
    Q_PROPERTY(QColor askedFill READ askedFill CONSTANT)
    Q_PROPERTY(QColor askedBar READ askedBar CONSTANT)
    Q_PROPERTY(double askedBarWidth READ askedBarWidth CONSTANT)
    Q_PROPERTY(double askedBarInset READ askedBarInset CONSTANT)
    Q_PROPERTY(Motion fold READ fold CONSTANT)
    // Texts.
    Q_PROPERTY(QString searchPlaceholder READ searchPlaceholder CONSTANT)
    Q_PROPERTY(QString loadingList READ loadingList CONSTANT)
    Q_PROPERTY(QString invitation READ invitation CONSTANT)
    Q_PROPERTY(QString opening READ opening CONSTANT)
    Q_PROPERTY(QString partialNotice READ partialNotice CONSTANT)
    Q_PROPERTY(QString askedLabel READ askedLabel CONSTANT)

public:
    using QObject::QObject;

    // The list pane's width in a page of the given width.
    Q_INVOKABLE static double paneWidth(double available);
    // The colour of a status word's dot (exact words), grey for any other.
    static QColor statusColor(const QString& status);

    // Translucent white, as are the fills below except noteFill, so the colour seen depends on
    // what lies underneath.
    static QColor divider();
    static double dividerInset() { return 4; }
    static double listSpacing() { return 8; }
    static double listTrailing() { return 12; }
    static QColor searchFill();
    static double searchRadius() { return 9; }
    // Equal to searchRadius, so content inset by it starts where the rounded corner ends. Applied
    // on both sides, 9 and searchPadY's 6 add 18 to the width and 12 to the height.
    static double searchPadX() { return 9; }
    static double searchPadY() { return 6; }
    static double searchSpacing() { return 6; }
    static double searchSymbolSize() { return 11; }
    static QFont searchFont();
    // The same font as searchFont at present, but defined apart, so changing one leaves the other
    // as it is.
    static QFont listFont();
    static double loadingTop() { return 8; }
    static double noticeTop() { return 6; }
    // Two more than treeAvatar (22 against 20), so a picture of that size fits within one indent
    // with 2 to spare.
    static double treeIndent() { return 22; }
    static double treeAvatar() { return 20; }
    static double treeTop() { return 2; }
    static QColor treeLine();
    static QFont headingFont();
    static QFont countFont();
    static double headingSpacing() { return 6; }
    // Matches treeAvatar, so a picture of that size fills the height exactly; enlarging the
    // picture alone would make it overflow.
    static double headingHeight() { return 20; }
    static QFont itemFont();
    // Differs from itemFont in weight alone. The size stays 12 when a row is selected, but bolder
    // text can run wider, so a title that just fits may not fit once selected.
    static QFont selectedItemFont();
    static QFont itemDetailFont();
    static QColor selectedFill();
    static double itemRadius() { return 7; }
    static double itemPadX() { return 7; }
    static double itemPadY() { return 3; }
    // The exact opposite of itemPadX: -7 + 7 = 0, so a row moved by this and padded by that keeps
    // its content where it would be without either. Change the two together.
    static double itemShift() { return -7; }
    // A round dot of this width needs a corner radius of 2.5; with statusSpacing after it, the dot
    // takes up 10.
    static double statusDot() { return 5; }
    static double statusSpacing() { return 5; }
    static QColor glyphFill();
    // The same number as stepSymbolSize, but not tied to it; a change to one has to be repeated in
    // the other if they are to stay alike.
    static double glyphSymbolSize() { return 9.5; }
    static double readerLeading() { return 16; }
    static double readerSpacing() { return 10; }
    static QFont readerTitleFont();
    static QFont providerFont();
    static QFont readerDetailFont();
    static double headerSpacing() { return 3; }
    static double metaSpacing() { return 6; }
    static QFont openingFont();
    static double emptySymbolSize() { return 22; }
    static QFont invitationFont();
    // Spacing falls between blocks, not around them: three blocks have two gaps, 20 in all. The
    // space after the last block is columnBottom's matter.
    static double blockSpacing() { return 10; }
    static double columnTrailing() { return 6; }
    static double columnBottom() { return 12; }
    static QFont noticeFont();
    static double noticeSymbolSize() { return 11; }
    static QFont messageFont();
    static double bubbleLeast() { return 40; }
    // The same white at 0.1 as selectedFill, held separately so that bubbles and selected rows can
    // be restyled independently.
    static QColor bubbleFill();
    // Slightly larger than bubblePadX (13 against 11), so the corner's curve reaches 2 past the
    // horizontal padding; bubblePadY's 7 is what keeps text clear of it vertically.
    static double bubbleRadius() { return 13; }
    static double bubblePadX() { return 11; }
    static double bubblePadY() { return 7; }
    // A factor from 0 to 1 rather than a colour, unlike the other shades here, so the view has to
    // apply it to something itself.
    static double aiOpacity() { return 0.92; }
    static double aiLineSpacing() { return 2; }
    static QFont noteFont();
    static QColor noteTint();
    // Not a faded noteTint: the tint is 255, 179, 64 and this is 255, 159, 10 at opacity 0.1, so
    // changing one does not carry over to the other.
    static QColor noteFill();
    static double notePad() { return 8; }
    static double noteRadius() { return 9; }
    static double runSpacing() { return 3; }
    static double summarySpacing() { return 5; }
    static double chevronSize() { return 8.5; }
    static QFont summaryFont();
    // Close to chevronSize plus summarySpacing (8.5 + 5 = 13.5), so steps indented by it start
    // about level with text that follows the chevron. Revisit it when either of those changes.
    static double runIndent() { return 13; }
    static double stepSpacing() { return 6; }
    static double stepSymbolSize() { return 9.5; }
    // Wider than stepSymbolSize by 2.5, which leaves 1.25 on either side of a centred symbol. A
    // fixed frame keeps the step texts aligned although the symbols differ from step to step.
    static double stepSymbolFrame() { return 12; }
    static QFont stepFont();
    // An int, like askedLines, because it counts whole lines; the sizes around it are doubles.
    static int stepLines() { return 2; }
    static double askedSpacing() { return 5; }
    static QFont askedLabelFont();
    static double askedSymbolSize() { return 10.5; }
    static QFont askedFont();
    // Defined in the source file, unlike stepLines, because its value comes from AskedCardLook.h,
    // which users of this header then need not include.
    static int askedLines();
    static QFont toggleFont();
    // QML matches property names exactly, so this one is toggleColour with a "u", while
    // statusColor is spelt without.
    static QColor toggleColour();
    static double askedPad() { return 10; }
    static double askedRadius() { return 10; }
    static QColor askedFill();
    static QColor askedBar();
    // Together with askedBarInset this makes 10 (2 + 8), the same as askedPad; keep that sum in
    // mind when changing one of the three.
    static double askedBarWidth() { return 2; }
    static double askedBarInset() { return 8; }
    // Opening and closing a step run or an asked card.
    static Motion fold();
    // Fixed texts only. The notices for an empty list or a search without matches depend on state
    // and reach QML through HistoryPageModel::listNotice.
    static QString searchPlaceholder();
    static QString loadingList();
    static QString invitation();
    // A text, not to be confused with HistoryPageModel::opening, the flag that is true while an
    // item is open without its transcript.
    static QString opening();
    static QString partialNotice();
    static QString askedLabel();
};
