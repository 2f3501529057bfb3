#pragma once

#include "HelvaneUI/foundation/UpdateInfo.h"

#include <QColor>
#include <QGradientStops>
#include <QLinearGradient>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

// The update bar: the rules that turn one `UpdateInfo` into its row (the
// title, the progress, each release note's head, detail and symbol) and its
// two shared colours, the pale pearl gradient and the ink written on it.
// The pearl button style and the needs-you surface use the colours too.
class UpdateBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor pearlStart READ pearlStart CONSTANT)
    Q_PROPERTY(QColor pearlMiddle READ pearlMiddle CONSTANT)
    Q_PROPERTY(QColor pearlEnd READ pearlEnd CONSTANT)

public:
    using QObject::QObject;

    static QColor ink();
    // Three evenly spaced stops from the top-leading to the bottom-trailing
    // corner of whatever it fills (object-bounding coordinates).
    static QLinearGradient pearl();
    static QColor pearlStart() { return pearl().stops().at(0).second; }
    static QColor pearlMiddle() { return pearl().stops().at(1).second; }
    static QColor pearlEnd() { return pearl().stops().at(2).second; }

    // "Downloading 2.1 · 50%", "Update didn't finish · …", "Helvane 2.1 is
    // ready", … as the phase, the waiting text and the countdown say.
    static QString title(const UpdateInfo& info);
    // The download's percentage, halves away from zero; 0 for a fraction
    // that is not a number.
    static qint64 percent(double fraction);
    // How far the track is filled in a busy phase (the download fills at
    // most 0.85 of it, the later phases step it to the end); none outside
    // them.
    static std::optional<double> progress(const UpdateInfo::Phase& phase);
    // The fill of a track `width` wide: never narrower than 6 points, a
    // progress outside 0 … 1 clamped and one that is not a number empty.
    static double fillWidth(double progress, double width);
    // A note's head and detail, split at the first ": ", else ". ", else
    // " — " whose head is at most 70 characters as the user sees them; the
    // detail trimmed of spaces and tabs with its first character upper-cased.
    static std::pair<QString, QString> split(const QString& note);
    // The symbol of the first keyword the note holds, "sparkles" when none.
    static QString symbol(const QString& note);
};
