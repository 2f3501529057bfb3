/*
 * Gathers the fixed measures, colours and fonts of the attachment chips, their reader and the
 * slash menu in one QML singleton. Numbers and colours are private members that QML reads directly
 * through MEMBER, while fonts and symbols come from static getters because they need a call to
 * build. Everything is CONSTANT, so QML can neither write a value nor hear of a change. A new
 * stored value therefore needs both a field with its initial value and a matching property line.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The colours, fonts and sizes of the draft's attachment chips with their
// reading popover, and of the slash menu.
class AttachmentLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing_ CONSTANT)
    Q_PROPERTY(double chipSpacing MEMBER chipSpacing_ CONSTANT)
    Q_PROPERTY(double thumbSide MEMBER thumbSide_ CONSTANT)
    Q_PROPERTY(double thumbRadius MEMBER thumbRadius_ CONSTANT)
    Q_PROPERTY(QColor thumbFill MEMBER thumbFill_ CONSTANT)
    Q_PROPERTY(double docSymbolSize MEMBER docSymbolSize_ CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(double titleMostWidth MEMBER titleMostWidth_ CONSTANT)
    Q_PROPERTY(double removeSide MEMBER removeSide_ CONSTANT)
    Q_PROPERTY(double removeSymbolSize MEMBER removeSymbolSize_ CONSTANT)
    Q_PROPERTY(QColor removeFill MEMBER removeFill_ CONSTANT)
    Q_PROPERTY(QString removeSymbol READ removeSymbol CONSTANT)
    Q_PROPERTY(QString removeLabel READ removeLabel CONSTANT)
    Q_PROPERTY(double chipLeading MEMBER chipLeading_ CONSTANT)
    Q_PROPERTY(double chipTrailing MEMBER chipTrailing_ CONSTANT)
    Q_PROPERTY(double chipVertical MEMBER chipVertical_ CONSTANT)
    Q_PROPERTY(double chipRadius MEMBER chipRadius_ CONSTANT)
    Q_PROPERTY(QColor chipFill MEMBER chipFill_ CONSTANT)
    Q_PROPERTY(double readerWidth MEMBER readerWidth_ CONSTANT)
    Q_PROPERTY(double readerHeight MEMBER readerHeight_ CONSTANT)
    Q_PROPERTY(double readerPadding MEMBER readerPadding_ CONSTANT)
    Q_PROPERTY(QFont readerFont READ readerFont CONSTANT)
    Q_PROPERTY(QColor menuFace MEMBER menuFace_ CONSTANT)
    Q_PROPERTY(QColor menuStroke MEMBER menuStroke_ CONSTANT)
    Q_PROPERTY(double menuRadius MEMBER menuRadius_ CONSTANT)
    Q_PROPERTY(double menuPaddingV MEMBER menuPaddingV_ CONSTANT)
    Q_PROPERTY(double commandSpacing MEMBER commandSpacing_ CONSTANT)
    Q_PROPERTY(double commandPaddingH MEMBER commandPaddingH_ CONSTANT)
    Q_PROPERTY(double commandPaddingV MEMBER commandPaddingV_ CONSTANT)
    Q_PROPERTY(QFont commandFont READ commandFont CONSTANT)
    Q_PROPERTY(QFont aboutFont READ aboutFont CONSTANT)

public:
    // The default parent makes the type default constructible, which the QML engine needs to
    // create the singleton by itself.
    explicit AttachmentLooks(QObject* parent = nullptr) : QObject(parent) {}

    static QFont titleFont();
    static QString removeSymbol();
    static QString removeLabel();
    static QFont readerFont();
    static QFont commandFont();
    static QFont aboutFont();

private:
    double rowSpacing_ = 6;
    double chipSpacing_ = 7;
    double thumbSide_ = 26;
    double thumbRadius_ = 6;
    // The last argument is the opacity and must lie between 0 and 1; fromRgbF returns an invalid
    // colour for an alpha outside that range.
    QColor thumbFill_ = QColor::fromRgbF(1, 1, 1, 0.08F);
    // Less than half of thumbSide_: centred in the 26 square, a symbol of 12 leaves 7 on each
    // side.
    double docSymbolSize_ = 12;
    // An upper bound, so a shorter title may take less.
    double titleMostWidth_ = 170;
    double removeSide_ = 16;
    // Half of removeSide_, which leaves 4 on each side when centred.
    double removeSymbolSize_ = 8;
    QColor removeFill_ = QColor::fromRgbF(1, 1, 1, 0.08F);
    double chipLeading_ = 5;
    double chipTrailing_ = 6;
    double chipVertical_ = 4;
    double chipRadius_ = 10;
    // Slightly fainter than the 0.08 of the thumbnail and remove fills; over black it gives about
    // 18 in each channel.
    QColor chipFill_ = QColor::fromRgbF(1, 1, 1, 0.07F);
    double readerWidth_ = 420;
    double readerHeight_ = 300;
    double readerPadding_ = 12;
    // Opaque, unlike the white fills above, so what lies behind the menu does not show through.
    QColor menuFace_{28, 28, 31};
    // Translucent white, so its look depends on what it is drawn over: on menuFace_ it comes out
    // near 46, 46, 49.
    QColor menuStroke_ = QColor::fromRgbF(1, 1, 1, 0.08F);
    double menuRadius_ = 12;
    double menuPaddingV_ = 4;
    double commandSpacing_ = 8;
    double commandPaddingH_ = 10;
    double commandPaddingV_ = 6;
};
