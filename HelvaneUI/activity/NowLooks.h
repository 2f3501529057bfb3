/*
 * Exposes the NOW card's look to QML as one singleton whose properties read static getters, so C++
 * can use the same values without an instance. The properties are CONSTANT and have no change
 * signal, so a getter must give the same result for the whole run: a binding would not notice a
 * new one. What does vary, the status colour, is therefore an invokable that takes the state and
 * the palette as arguments, and a binding that passes them is evaluated again when they change.
 */
#pragma once

#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The NOW card's look table: its fixed words, type and card fill.
class NowLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString stopHelp READ stopHelp CONSTANT)
    Q_PROPERTY(QString closeHelp READ closeHelp CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(QFont headingFont READ headingFont CONSTANT)
    Q_PROPERTY(QFont summaryFont READ summaryFont CONSTANT)
    Q_PROPERTY(QFont whoFont READ whoFont CONSTANT)
    Q_PROPERTY(QFont chipFont READ chipFont CONSTANT)
    Q_PROPERTY(QFont elapsedFont READ elapsedFont CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont statusFont READ statusFont CONSTANT)
    Q_PROPERTY(QFont moreFont READ moreFont CONSTANT)

public:
    using QObject::QObject;

    static QString heading() { return QStringLiteral("NOW"); }
    static QString stopHelp() { return QStringLiteral("Stop"); }
    static QString closeHelp() { return QStringLiteral("Close this goal: cancel it and stop what runs for it"); }
    // White at 5 percent opacity: it lightens whatever lies beneath the card instead of covering
    // it.
    static QColor cardFill() { return QColor::fromRgbF(1, 1, 1, 0.05f); }
    static QFont headingFont();
    static QFont summaryFont();
    static QFont whoFont();
    static QFont chipFont();
    // Equal-width digits.
    static QFont elapsedFont();
    static QFont titleFont();
    static QFont statusFont();
    static QFont moreFont();

    // The status line's colour by the state's name: fixed for needs-you,
    // stopped and silent, the palette's muted otherwise.
    Q_INVOKABLE static QColor toneColour(const QString& state, const Palette& palette);
};
