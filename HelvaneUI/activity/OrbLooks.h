#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The orb's looks for its QML files: the face, the mini orb in one frame
// and the icon art.
class OrbLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList ballColours READ ballColours CONSTANT)
    Q_PROPERTY(QColor eyeColour READ eyeColour CONSTANT)
    Q_PROPERTY(QColor miniOrbGlow READ miniOrbGlow CONSTANT)
    Q_PROPERTY(double miniOrbSize READ miniOrbSize CONSTANT)
    Q_PROPERTY(double miniEyeWidth READ miniEyeWidth CONSTANT)
    Q_PROPERTY(double smileWidth READ smileWidth CONSTANT)
    Q_PROPERTY(double smileHeight READ smileHeight CONSTANT)
    Q_PROPERTY(double smileStroke READ smileStroke CONSTANT)
    Q_PROPERTY(QString smilePath READ smilePath CONSTANT)

public:
    using QObject::QObject;

    static QVariantList ballColours();
    static QColor eyeColour();
    static QColor miniOrbGlow();
    static double miniOrbSize();
    // The mini orb's open eye is a capsule this wide; a happy eye is a
    // smiling arc in a frame of its own, stroked with round ends.
    static double miniEyeWidth() { return 2.3; }
    static double smileWidth() { return 3.6; }
    static double smileHeight() { return 3; }
    static double smileStroke() { return 1.3; }
    static QString smilePath();

    // {eyeWidth, eyeHeight, eyeGap, lightRadius}
    Q_INVOKABLE static QVariantMap face(double diameter, double squint);
    // {eyeShift, eyeHeight, blink, bob, smiles, eyeGap, eyeLift, glowColour,
    // glowRadius, lightX, lightY, lightFrom, lightTo}
    Q_INVOKABLE static QVariantMap miniOrb(int mood, double level, double t);
    // The measures of AppIconArtLook by name, with its colours.
    Q_INVOKABLE static QVariantMap iconArt(double size);
};
