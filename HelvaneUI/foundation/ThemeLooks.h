#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The rows and tiles' logic for their QML files. Providers are named by
// their raw value ("claude", "bedrock", ...), provenance by its case name
// ("connect", "fixture", "localRunner").
class ThemeLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString provenanceAccessibleLabel READ provenanceAccessibleLabel CONSTANT)
    Q_PROPERTY(double treeRowElbowHeight READ treeRowElbowHeight CONSTANT)
    Q_PROPERTY(double treeRowElbowRise READ treeRowElbowRise CONSTANT)

public:
    using QObject::QObject;

    // {glyph, glyphSize, color, label}; an unknown provider draws as
    // "custom".
    Q_INVOKABLE static QVariantMap agentLogo(const QString& provider, double size);
    // {glyphSize, color, glow}; `tint` is a colour or nothing.
    Q_INVOKABLE static QVariantMap glyphTile(double size, const QVariant& tint);
    // The badge's text, or an empty text when it draws nothing.
    Q_INVOKABLE static QString provenanceLabel(const QString& provenance, bool compact);
    Q_INVOKABLE static double counterCellLeadingPadding(int index);
    Q_INVOKABLE static bool counterCellHasDivider(int index);
    Q_INVOKABLE static double listRowMinHeight(bool compact);
    Q_INVOKABLE static double connectorLineHeight(double contentHeight);
    Q_INVOKABLE static QString elbowPath(double width, double height);
    Q_INVOKABLE static double treeRowElbowWidth(double indent);

    static QString provenanceAccessibleLabel();
    static double treeRowElbowHeight();
    static double treeRowElbowRise();
};
