#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The identity marks' logic for their QML files. Marks are named by their
// id in the brand-mark registry, providers by their raw value, activities
// by theirs ("idle", "working", "attention").
class IdentityLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // {hasImage, assetName, glyph, glyphSize, color, label}. An unknown id
    // draws the "custom" mark.
    Q_INVOKABLE static QVariantMap brandLogo(const QString& markId, double size);
    // {provider, showsBadge, working, diameter, offsetX, offsetY,
    // outlineWidth, label}. No provider (an empty text) means `master`, the
    // window's provider for the user's own AI.
    Q_INVOKABLE static QVariantMap assistantMark(double size, const QString& activity, const QString& provider,
                                                 const QString& master);
    Q_INVOKABLE static QString activityFrom(int working, int needsYou);
    Q_INVOKABLE static QString memberInitial(const QString& name);
    // The colours of a person's disc: its top and bottom, rim and initial.
    Q_INVOKABLE static QVariantMap memberAvatar();
};
