#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The looks and rules of `HTMLBlock.qml`: the caption, the card, the
// content's height, the enlarge button and the still preview's text.
class HTMLBlockLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor dotColor READ dotColor CONSTANT)
    Q_PROPERTY(double dotSize READ dotSize CONSTANT)
    Q_PROPERTY(double captionSpacing READ captionSpacing CONSTANT)
    Q_PROPERTY(double captionPaddingH READ captionPaddingH CONSTANT)
    Q_PROPERTY(double captionPaddingV READ captionPaddingV CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont noteFont READ noteFont CONSTANT)
    Q_PROPERTY(double radius READ radius CONSTANT)
    Q_PROPERTY(QColor fill READ fill CONSTANT)
    Q_PROPERTY(QColor border READ border CONSTANT)
    Q_PROPERTY(double borderWidth READ borderWidth CONSTANT)
    Q_PROPERTY(QString expandTitle READ expandTitle CONSTANT)
    Q_PROPERTY(QString expandSymbol READ expandSymbol CONSTANT)
    Q_PROPERTY(QString expandHelp READ expandHelp CONSTANT)
    Q_PROPERTY(double expandFontSize READ expandFontSize CONSTANT)
    Q_PROPERTY(double initialMeasured READ initialMeasured CONSTANT)
    Q_PROPERTY(QFont staticFont READ staticFont CONSTANT)
    Q_PROPERTY(double staticPadding READ staticPadding CONSTANT)

public:
    using QObject::QObject;

    static QColor dotColor() { return QColor(74, 222, 128); }
    static double dotSize() { return 5; }
    static double captionSpacing() { return 6; }
    static double captionPaddingH() { return 11; }
    static double captionPaddingV() { return 6; }
    static QFont titleFont();
    static QFont noteFont();
    static double radius() { return 13; }
    static QColor fill() { return QColor::fromRgbF(1, 1, 1, 0.04F); }
    static QColor border() { return QColor::fromRgbF(1, 1, 1, 0.08F); }
    static double borderWidth() { return 0.6; }
    static QString expandTitle() { return QStringLiteral("Bigger"); }
    static QString expandSymbol() { return QStringLiteral("arrow.up.left.and.arrow.down.right"); }
    static QString expandHelp() { return QStringLiteral("Open it big, with room to zoom and move around"); }
    static double expandFontSize() { return 10.5; }
    static double initialMeasured() { return 160; }
    static double leastMeasured() { return 80; }
    static double mostMeasured() { return 560; }
    static QFont staticFont();
    static double staticPadding() { return 12; }

    // The caption's texts: {title, notes (the texts after the title, in
    // order)}. A page that carries the diagram marker is a "Diagram".
    Q_INVOKABLE static QVariantMap caption(const QString& html);
    // The height after a page's size report: the report within 80 to 560
    // points, unless the block has a fixed height, which reports never move.
    Q_INVOKABLE static double measuredAfter(const QVariant& fixedHeight, double measured, double report);
    // The content's height: a still picture's preview as tall as its text
    // (`natural`), else the block's fixed height, else the measured one.
    Q_INVOKABLE static double contentHeight(bool isStatic, const QVariant& fixedHeight, double measured,
                                            double natural);
    // Whether a host set the enlarge hook, read each time a block draws.
    Q_INVOKABLE static bool canExpand();
    // Hands the fragment to the host's hook.
    Q_INVOKABLE static void expand(const QString& html);
    Q_INVOKABLE static QString staticText(const QString& html);
};
