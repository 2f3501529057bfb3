/*
 * Offers the tray's view a stateless QML singleton: constant properties for what stays fixed, and
 * invokable methods for what depends on the files or on the tray's progress. The properties have
 * no change signal, so a binding is not told of a new value and each getter has to return the same
 * thing for the life of the process. The getters are static, so C++ can call them without an
 * instance. Anything that varies belongs in a method with arguments, which QML evaluates again
 * when those arguments change.
 */
#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The file tray's look table and its rules as the view reads them: fixed
// blacks and whites, type, symbols, the spring of a hovering drag's glow,
// and the tray's texts, progress, fan and grid (TrayBubble).
class TrayBubbleLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString emptyInvitation READ emptyInvitation CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString clearLabel READ clearLabel CONSTANT)
    Q_PROPERTY(QString closeHelp READ closeHelp CONSTANT)
    Q_PROPERTY(QString removeHelp READ removeHelp CONSTANT)
    Q_PROPERTY(QString attachHelp READ attachHelp CONSTANT)
    Q_PROPERTY(QString emptySymbol READ emptySymbol CONSTANT)
    Q_PROPERTY(QString headerSymbol READ headerSymbol CONSTANT)
    Q_PROPERTY(QString closeSymbol READ closeSymbol CONSTANT)
    Q_PROPERTY(QString removeSymbol READ removeSymbol CONSTANT)
    Q_PROPERTY(QString attachSymbol READ attachSymbol CONSTANT)
    Q_PROPERTY(double cardStack READ cardStack CONSTANT)
    Q_PROPERTY(double emptySymbolBox READ emptySymbolBox CONSTANT)
    Q_PROPERTY(QColor faceSymbolColor READ faceSymbolColor CONSTANT)
    Q_PROPERTY(QColor cardBorder READ cardBorder CONSTANT)
    Q_PROPERTY(QColor badgeFill READ badgeFill CONSTANT)
    Q_PROPERTY(QColor badgeInk READ badgeInk CONSTANT)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor cardShadow READ cardShadow CONSTANT)
    Q_PROPERTY(QColor headerSymbolColor READ headerSymbolColor CONSTANT)
    Q_PROPERTY(QColor countColor READ countColor CONSTANT)
    Q_PROPERTY(QColor clearColor READ clearColor CONSTANT)
    Q_PROPERTY(QColor closeColor READ closeColor CONSTANT)
    Q_PROPERTY(QColor closeFill READ closeFill CONSTANT)
    Q_PROPERTY(QColor emptySymbolColor READ emptySymbolColor CONSTANT)
    Q_PROPERTY(QColor emptyTextColor READ emptyTextColor CONSTANT)
    Q_PROPERTY(QColor tileButtonFill READ tileButtonFill CONSTANT)
    Q_PROPERTY(QColor nameColor READ nameColor CONSTANT)
    Q_PROPERTY(QFont badgeFont READ badgeFont CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont countFont READ countFont CONSTANT)
    Q_PROPERTY(QFont clearFont READ clearFont CONSTANT)
    Q_PROPERTY(QFont emptyFont READ emptyFont CONSTANT)
    Q_PROPERTY(QFont nameFont READ nameFont CONSTANT)
    Q_PROPERTY(Motion hoverSpring READ hoverSpring CONSTANT)
    Q_PROPERTY(int tooltipDelay READ tooltipDelay CONSTANT)

public:
    using QObject::QObject;

    // The same text that faceTooltip gives for an empty tray, as both come from TrayBubble.
    static QString emptyInvitation();
    // This title and the four texts after it are written in the header, so changing one rebuilds
    // every source that includes it.
    static QString title() { return QStringLiteral("Tray"); }
    static QString clearLabel() { return QStringLiteral("Clear"); }
    static QString closeHelp() { return QStringLiteral("Close the tray"); }
    static QString removeHelp() { return QStringLiteral("Take it out of the tray"); }
    static QString attachHelp() { return QStringLiteral("Add to your message"); }
    // The symbol getters are defined in the source file, which keeps the symbol lookup's header
    // out of this one.
    static QString emptySymbol();
    static QString headerSymbol();
    static QString closeSymbol();
    static QString removeSymbol();
    static QString attachSymbol();
    // This size and the next are read from TrayBubble's constants; change them there.
    static double cardStack();
    static double emptySymbolBox();
    // Most of the colours below are white or black at some opacity, so they blend with what is
    // drawn under them. Two that match today, such as this one and closeColor, are separate
    // entries and can be changed apart.
    static QColor faceSymbolColor();
    static QColor cardBorder();
    // Fill and ink are a pair: the number is black because the badge is white, so a change to one
    // needs a look at the other.
    static QColor badgeFill() { return Qt::white; }
    static QColor badgeInk() { return Qt::black; }
    // The panel's title and the tile buttons' marks.
    static QColor ink() { return Qt::white; }
    static QColor cardShadow();
    static QColor headerSymbolColor();
    static QColor countColor();
    static QColor clearColor();
    static QColor closeColor();
    static QColor closeFill();
    static QColor emptySymbolColor();
    static QColor emptyTextColor();
    static QColor tileButtonFill();
    static QColor nameColor();
    // This font and countFont use tabular digits because they show numbers that change; the other
    // fonts here are proportional.
    static QFont badgeFont();
    static QFont titleFont();
    static QFont countFont();
    static QFont clearFont();
    static QFont emptyFont();
    static QFont nameFont();
    // A hovering drag's glow springs in and out.
    static Motion hoverSpring();
    static int tooltipDelay() { return 700; }

    // {appear, open, targeted}; the pinned values of an enclosing
    // TrayOverride when `pinned`.
    Q_INVOKABLE static QVariantMap progress(double appear, double open, bool targeted, double hovering, bool pinned,
                                            double pinnedAppear, double pinnedOpen, double pinnedTargeted);
    // Takes the number of files, not the list. Zero is spoken as "File tray, 0 files"; only 1
    // takes the singular.
    Q_INVOKABLE static QString accessibleLabel(int files);
    // A count of 2 gives "2 files — open the tray"; zero or less gives the invitation to drop
    // files.
    Q_INVOKABLE static QString faceTooltip(int files);
    // The face's cards, oldest first: {path, rotation, x, y}.
    Q_INVOKABLE static QVariantList fan(const QStringList& files);
    // For files a to f, a still picture gets f, e, d, c, and a live panel gets all six from f down
    // to a.
    Q_INVOKABLE static QStringList gridFiles(const QStringList& files, bool still);
    // Gives an empty string when the tray has no files, so check for that before building drag
    // data from it.
    Q_INVOKABLE static QString newest(const QStringList& files);
    // The last component of the path, as it is.
    Q_INVOKABLE static QString fileName(const QString& path);
};
