/*
 * Hands QML the constants of the notes card through one singleton. Lengths and the fill are read
 * straight from the members, while the fonts and the spring come from static getters, which C++
 * can call without the object. All the properties are CONSTANT and have no signal, so a binding
 * that has read a value never learns of a later change.
 */
#pragma once

#include "HelvaneUI/foundation/Motion.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fixed look of the card of the AIs' notes: its face, the header, the
// note lines and the spring of showing all of them.
class ProjectNotesLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double padding MEMBER padding_ CONSTANT)
    Q_PROPERTY(double spacing MEMBER spacing_ CONSTANT)
    Q_PROPERTY(double radius MEMBER radius_ CONSTANT)
    Q_PROPERTY(QColor fill MEMBER fill_ CONSTANT)
    Q_PROPERTY(double headerSpacing MEMBER headerSpacing_ CONSTANT)
    Q_PROPERTY(double headerSymbolSize MEMBER headerSymbolSize_ CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont countFont READ countFont CONSTANT)
    Q_PROPERTY(QFont emptyFont READ emptyFont CONSTANT)
    Q_PROPERTY(QFont toggleFont READ toggleFont CONSTANT)
    Q_PROPERTY(double lineSpacing MEMBER lineSpacing_ CONSTANT)
    Q_PROPERTY(double symbolSize MEMBER symbolSize_ CONSTANT)
    Q_PROPERTY(double symbolFrame MEMBER symbolFrame_ CONSTANT)
    Q_PROPERTY(double textSpacing MEMBER textSpacing_ CONSTANT)
    Q_PROPERTY(QFont noteTitleFont READ noteTitleFont CONSTANT)
    Q_PROPERTY(QFont summaryFont READ summaryFont CONSTANT)
    Q_PROPERTY(QFont ageFont READ ageFont CONSTANT)
    Q_PROPERTY(Motion showAll READ showAll CONSTANT)

public:
    // The default argument lets the type be built with no arguments, which is how the QML engine
    // makes the instance of a QML_SINGLETON that has no create function.
    explicit ProjectNotesLooks(QObject* parent = nullptr) : QObject(parent) {}

    static QFont titleFont();
    static QFont countFont();
    static QFont emptyFont();
    static QFont toggleFont();
    static QFont noteTitleFont();
    static QFont summaryFont();
    static QFont ageFont();
    static Motion showAll() { return Motion::spring(0.35, 0.85); }

private:
    double padding_ = 12;
    double spacing_ = 9;
    double radius_ = 12;
    // White at 4.5 % opacity, so the card only lightens what lies behind it. ProjectPageLooks uses
    // the same white for its sections in a member of its own, so the two match only while both are
    // changed together.
    QColor fill_ = QColor::fromRgbF(1, 1, 1, 0.045F);
    double headerSpacing_ = 6;
    double headerSymbolSize_ = 11;
    double lineSpacing_ = 8;
    double symbolSize_ = 10.5;
    double symbolFrame_ = 16;
    double textSpacing_ = 1;
};
