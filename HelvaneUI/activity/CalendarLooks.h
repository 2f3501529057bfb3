#pragma once

#include "HelvaneUI/activity/CalendarItem.h"
#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The planning calendar's look table: its fixed words, type, colours, sizes
// and springs, and the colours that depend on an entry's state.
class CalendarLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString todayLabel READ todayLabel CONSTANT)
    Q_PROPERTY(QString addLabel READ addLabel CONSTANT)
    Q_PROPERTY(QString emptyLabel READ emptyLabel CONSTANT)
    Q_PROPERTY(QColor red READ red CONSTANT)
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor pickerTrack READ pickerTrack CONSTANT)
    Q_PROPERTY(QColor segmentFill READ segmentFill CONSTANT)
    Q_PROPERTY(QColor segmentText READ segmentText CONSTANT)
    Q_PROPERTY(QColor controlFill READ controlFill CONSTANT)
    Q_PROPERTY(QColor gridFill READ gridFill CONSTANT)
    Q_PROPERTY(QColor todayText READ todayText CONSTANT)
    Q_PROPERTY(QColor selectedRing READ selectedRing CONSTANT)
    Q_PROPERTY(QColor runningMark READ runningMark CONSTANT)
    Q_PROPERTY(QColor runningGlow READ runningGlow CONSTANT)
    Q_PROPERTY(QFont monthFont READ monthFont CONSTANT)
    Q_PROPERTY(QFont yearFont READ yearFont CONSTANT)
    Q_PROPERTY(QFont headerLineFont READ headerLineFont CONSTANT)
    Q_PROPERTY(QFont segmentFont READ segmentFont CONSTANT)
    Q_PROPERTY(QFont todayFont READ todayFont CONSTANT)
    Q_PROPERTY(QFont navFont READ navFont CONSTANT)
    Q_PROPERTY(QFont gridHeadingFont READ gridHeadingFont CONSTANT)
    Q_PROPERTY(QFont stripHeadingFont READ stripHeadingFont CONSTANT)
    Q_PROPERTY(QFont dayNumberFont READ dayNumberFont CONSTANT)
    Q_PROPERTY(QFont dayNumberBoldFont READ dayNumberBoldFont CONSTANT)
    Q_PROPERTY(QFont dayTitleFont READ dayTitleFont CONSTANT)
    Q_PROPERTY(QFont loadFont READ loadFont CONSTANT)
    Q_PROPERTY(QFont addFont READ addFont CONSTANT)
    Q_PROPERTY(QFont emptyFont READ emptyFont CONSTANT)
    Q_PROPERTY(QFont rowTitleFont READ rowTitleFont CONSTANT)
    Q_PROPERTY(QFont timeFont READ timeFont CONSTANT)
    Q_PROPERTY(QFont noteFont READ noteFont CONSTANT)
    Q_PROPERTY(QFont whoFont READ whoFont CONSTANT)
    Q_PROPERTY(QFont pillFont READ pillFont CONSTANT)
    Q_PROPERTY(QFont pillCheckFont READ pillCheckFont CONSTANT)
    Q_PROPERTY(Motion modeMotion READ modeMotion CONSTANT)
    Q_PROPERTY(Motion stepMotion READ stepMotion CONSTANT)
    Q_PROPERTY(Motion cellMotion READ cellMotion CONSTANT)
    // An agenda row with every field empty, for a row drawn with no host.
    Q_PROPERTY(QVariantMap emptyRow READ emptyRow CONSTANT)

public:
    using QObject::QObject;

    // The segment words: "Day", "Week", "Month".
    static QString modeLabel(CalendarMode mode);
    static QString todayLabel() { return QStringLiteral("Today"); }
    static QString addLabel() { return QStringLiteral("Add"); }
    static QString emptyLabel() { return QStringLiteral("Nothing planned."); }
    static QString allDayLabel() { return QStringLiteral("All day"); }

    static QColor red() { return QColor(255, 105, 97); }
    static QColor orange() { return QColor(255, 159, 10); }
    static QColor green() { return QColor(74, 222, 128); }
    static QColor pickerTrack() { return QColor::fromRgbF(1, 1, 1, 0.06f); }
    static QColor segmentFill() { return QColor::fromRgbF(1, 1, 1, 0.9f); }
    static QColor segmentText() { return QColor(0, 0, 0); }
    static QColor controlFill() { return QColor::fromRgbF(1, 1, 1, 0.07f); }
    static QColor gridFill() { return QColor::fromRgbF(1, 1, 1, 0.035f); }
    static QColor todayText() { return QColor(0, 0, 0); }
    static QColor selectedRing() { return QColor::fromRgbF(1, 1, 1, 0.7f); }
    static QColor runningMark() { return QColor(255, 255, 255); }
    static QColor runningGlow() { return QColor::fromRgbF(1, 1, 1, 0.8f); }

    static QFont monthFont();
    static QFont yearFont();
    static QFont headerLineFont();
    static QFont segmentFont();
    static QFont todayFont();
    static QFont navFont();
    static QFont gridHeadingFont();
    static QFont stripHeadingFont();
    // Equal-width digits.
    static QFont dayNumberFont();
    static QFont dayNumberBoldFont();
    static QFont dayTitleFont();
    static QFont loadFont();
    static QFont addFont();
    static QFont emptyFont();
    static QFont rowTitleFont();
    static QFont timeFont();
    static QFont noteFont();
    static QFont whoFont();
    static QFont pillFont();
    static QFont pillCheckFont();

    // The mode picker's spring; the previous and next controls'; a day
    // cell's.
    static Motion modeMotion() { return Motion::spring(0.3, 0.85); }
    static Motion stepMotion() { return Motion::spring(0.32, 0.86); }
    static Motion cellMotion() { return Motion::spring(0.25, 0.85); }
    static QVariantMap emptyRow();

    // A day dot: red for late, orange for blocked, else the entry's own.
    static QColor dotColour(const CalendarItem& item);
    // The row's bar: the entry's colour, at 40 % once done.
    static QColor barColour(const CalendarItem& item);

    // One state's pill: its label, marker ("" for none, "dot" or
    // "checkmark") and the opacity of its capsule's fill.
    struct Pill {
        QString label;
        QString marker;
        double fillOpacity = 0.14;
        bool operator==(const Pill&) const = default;
    };
    static Pill pill(CalendarItem::State state);
    static QColor pillColour(CalendarItem::State state, const Palette& palette);

    // By the state's name, for the view.
    Q_INVOKABLE static QVariantMap pillLook(const QString& state, const Palette& palette);
    Q_INVOKABLE static QColor noteColour(const QString& state, const Palette& palette);
    Q_INVOKABLE static QColor rowTitleColour(bool done, const Palette& palette);
    // A day number: black today, primary in the month, else muted at 60 %.
    Q_INVOKABLE static QColor dayNumberColour(bool today, bool inMonth, const Palette& palette);
    Q_INVOKABLE static QColor segmentLabelColour(bool current, const Palette& palette);
    // Where the header puts its title, the picker and the steps on a view
    // of that width (`CalendarHeaderLayout`, as a map).
    Q_INVOKABLE static QVariantMap headerFit(double width, double pickerWidth, double stepsWidth,
                                             const QStringList& monthNames, const QString& month,
                                             const QString& yearRun);
};
