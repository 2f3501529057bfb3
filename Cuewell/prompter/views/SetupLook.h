#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The fixed sizes (points) and timings the setup card's QML places things
// with.
class SetupLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap sizes READ sizes CONSTANT)
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor secondary READ secondary CONSTANT)
    Q_PROPERTY(QColor muted READ muted CONSTANT)
    Q_PROPERTY(QColor editorFill READ editorFill CONSTANT)
    Q_PROPERTY(Motion paneMotion READ paneMotion CONSTANT)
    Q_PROPERTY(Motion cardMotion READ cardMotion CONSTANT)
    Q_PROPERTY(Motion bodyIn READ bodyIn CONSTANT)
    Q_PROPERTY(Motion bodyOut READ bodyOut CONSTANT)
    Q_PROPERTY(Motion languageMotion READ languageMotion CONSTANT)
    Q_PROPERTY(Motion fileMotion READ fileMotion CONSTANT)

public:
    using QObject::QObject;

    static QVariantMap sizes();
    // The card stands on the black panel in every colour scheme: its texts
    // take the dark palette's colours.
    static QColor primary();
    static QColor secondary();
    static QColor muted();
    // An editor that draws its own background.
    static QColor editorFill();
    // The outline of a rounded rectangle of that size, as an SVG path, for
    // the dashed frame of the file row.
    Q_INVOKABLE static QString roundedRect(double width, double height, double radius);
    // A row of parts that gives way whole, from its end, where the room is
    // short, so no part is ever cut through a word: which parts show, given
    // each part's width (below 0 for a part not asked for) and the spacing
    // between shown parts. A part that does not fit takes every later one
    // with it.
    Q_INVOKABLE static QList<bool> wholeParts(const QList<double>& widths, double spacing, double room);
    // How wide the row is with every part asked for.
    Q_INVOKABLE static double partsWidth(const QList<double>& widths, double spacing);
    // Whether a row of parts (below 0 for a part not asked for) fits in
    // that room, with the spacing between shown parts.
    Q_INVOKABLE static bool fitsBeside(double room, const QList<double>& widths, double spacing);
    // Panes swap, the options open and close, the list of earlier briefs
    // opens: an ease-out of 0.15 s.
    static Motion paneMotion() { return Motion::easeOut(0.15); }
    // The cards brighten under a file drag.
    static Motion cardMotion() { return Motion::easeOut(0.18); }
    // The body of the new mode fades in a little late; the old one fades
    // out at once.
    static Motion bodyIn() { return Motion::curve(0, 0, 0.58, 1, 0.24, 0.06); }
    static Motion bodyOut() { return Motion::curve(0.42, 0, 1, 1, 0.12); }
    // The script's language cross-fades when it becomes known.
    static Motion languageMotion() { return Motion::easeOut(0.2); }
    // A file chip comes and goes.
    static Motion fileMotion() { return Motion::spring(0.3, 0.825); }
};
