#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The fixed looks of the shell's small page pieces for their QML files:
// the quiet scroll's still stack, the icon button's tooltip, and the
// placeholder with its texts by use.
class ShellPageLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double stillStackSpacing READ stillStackSpacing CONSTANT)
    Q_PROPERTY(int tooltipDelay READ tooltipDelay CONSTANT)
    Q_PROPERTY(double placeholderTop READ placeholderTop CONSTANT)
    Q_PROPERTY(double placeholderSpacing READ placeholderSpacing CONSTANT)
    Q_PROPERTY(double placeholderSymbolSize READ placeholderSymbolSize CONSTANT)
    Q_PROPERTY(QFont placeholderTitleFont READ placeholderTitleFont CONSTANT)
    Q_PROPERTY(QFont placeholderDetailFont READ placeholderDetailFont CONSTANT)
    // {symbol, title, detail} of the placeholder's uses.
    Q_PROPERTY(QVariantMap nothingRunning READ nothingRunning CONSTANT)
    Q_PROPERTY(QVariantMap noLiveResults READ noLiveResults CONSTANT)
    Q_PROPERTY(QVariantMap noCatalogueResults READ noCatalogueResults CONSTANT)

public:
    using QObject::QObject;

    static double stillStackSpacing() { return 8; }
    // Milliseconds the pointer rests on a control before its tooltip shows.
    static int tooltipDelay() { return 700; }
    static double placeholderTop() { return 40; }
    static double placeholderSpacing() { return 6; }
    static double placeholderSymbolSize() { return 20; }
    static QFont placeholderTitleFont();
    static QFont placeholderDetailFont();
    static QVariantMap nothingRunning();
    static QVariantMap noLiveResults();
    static QVariantMap noCatalogueResults();

    // {symbol, title, detail} of the page of that name when its host gives
    // nothing to show there; empty for a page that has no placeholder.
    Q_INVOKABLE static QVariantMap forRoute(const QString& route);
};
