#pragma once

#include "HelvaneUI/canvas/CanvasBlockValue.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks and rules of `PreviewBlock.qml`: the header with its dot,
// title, status line and chips, the page's area and the still card.
class PreviewBlockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double dotSize READ dotSize CONSTANT)
    Q_PROPERTY(double headerSpacing READ headerSpacing CONSTANT)
    Q_PROPERTY(double headerPaddingH READ headerPaddingH CONSTANT)
    Q_PROPERTY(double headerPaddingV READ headerPaddingV CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont lineFont READ lineFont CONSTANT)
    Q_PROPERTY(double chipFontSize READ chipFontSize CONSTANT)
    Q_PROPERTY(double openFontSize READ openFontSize CONSTANT)
    Q_PROPERTY(QString replayTitle READ replayTitle CONSTANT)
    Q_PROPERTY(QString replaySymbol READ replaySymbol CONSTANT)
    Q_PROPERTY(QString replayHelp READ replayHelp CONSTANT)
    Q_PROPERTY(QString biggerTitle READ biggerTitle CONSTANT)
    Q_PROPERTY(QString biggerSymbol READ biggerSymbol CONSTANT)
    Q_PROPERTY(QString biggerHelp READ biggerHelp CONSTANT)
    Q_PROPERTY(QString runTitle READ runTitle CONSTANT)
    Q_PROPERTY(QString runSymbol READ runSymbol CONSTANT)
    Q_PROPERTY(QString openSymbol READ openSymbol CONSTANT)
    Q_PROPERTY(QString openHelp READ openHelp CONSTANT)
    Q_PROPERTY(double mobileWidth READ mobileWidth CONSTANT)
    Q_PROPERTY(double radius READ radius CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)
    Q_PROPERTY(QColor border READ border CONSTANT)
    Q_PROPERTY(double borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(double staticSpacing READ staticSpacing CONSTANT)
    Q_PROPERTY(double staticPadding READ staticPadding CONSTANT)
    Q_PROPERTY(QFont addressFont READ addressFont CONSTANT)
    Q_PROPERTY(QFont numberFont READ numberFont CONSTANT)
    Q_PROPERTY(double numberWidth READ numberWidth CONSTANT)
    Q_PROPERTY(QFont stepFont READ stepFont CONSTANT)
    Q_PROPERTY(double stepSpacing READ stepSpacing CONSTANT)

public:
    using QObject::QObject;

    static QColor green() { return QColor(74, 222, 128); }
    static QColor amber() { return QColor(255, 179, 64); }
    static double dotSize() { return 6; }
    static double headerSpacing() { return 8; }
    static double headerPaddingH() { return 11; }
    static double headerPaddingV() { return 7; }
    static QFont titleFont();
    static QFont lineFont();
    static double chipFontSize() { return 10.5; }
    static double openFontSize() { return 11; }
    static QString replayTitle() { return QStringLiteral("Replay"); }
    static QString replaySymbol() { return QStringLiteral("arrow.counterclockwise"); }
    static QString replayHelp() { return QStringLiteral("Load the page again and repeat the steps"); }
    static QString biggerTitle() { return QStringLiteral("Bigger"); }
    static QString biggerSymbol() { return QStringLiteral("arrow.up.left.and.arrow.down.right"); }
    static QString biggerHelp() { return QStringLiteral("Open it big, with back/forward and an address bar"); }
    static QString runTitle() { return QStringLiteral("Run"); }
    static QString runSymbol() { return QStringLiteral("play.fill"); }
    static QString openSymbol() { return QStringLiteral("arrow.up.forward.app"); }
    static QString openHelp() { return QStringLiteral("Open in your browser"); }
    static double mobileWidth() { return 390; }
    static double defaultHeight() { return 520; }
    static double radius() { return 14; }
    static QColor fill() { return QColor::fromRgbF(1, 1, 1, 0.04F); }
    static QColor border() { return QColor::fromRgbF(1, 1, 1, 0.09F); }
    static double borderWidth() { return 0.6; }
    static double staticSpacing() { return 6; }
    static double staticPadding() { return 12; }
    static QFont addressFont();
    static QFont numberFont();
    static double numberWidth() { return 14; }
    static QFont stepFont();
    static double stepSpacing() { return 6; }

    // The block's payload as the view reads it: {url, title, host, total,
    // steps (their readable texts), mobile, height (undefined when none)};
    // a block that is not a preview reads as one without an address.
    Q_INVOKABLE static QVariantMap shown(const CanvasBlockValue& block);
    // The status line from the status's fields.
    Q_INVOKABLE static QString line(const QVariant& error, bool loading, int step, bool done, const QString& host,
                                    int total);
    Q_INVOKABLE static QColor dotColor(const QVariant& error);
    // The page area's height: the preview's own or 520 points live, the
    // still card's natural height in a still picture.
    Q_INVOKABLE static double contentHeight(bool isStatic, const QVariant& height, double natural);
    // Whether a host set the Bigger hook, read each time a block draws.
    Q_INVOKABLE static bool canExpand();
    Q_INVOKABLE static void expand(const QVariant& currentURL, const QString& url);
    Q_INVOKABLE static void open(const QVariant& currentURL, const QString& url);
};
