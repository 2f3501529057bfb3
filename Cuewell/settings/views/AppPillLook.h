#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// A short coloured state label: a dot and a word on a tinted capsule.
class AppPillLook {
    Q_GADGET
    QML_VALUE_TYPE(apppilllook)
    Q_PROPERTY(double dot MEMBER dot)
    Q_PROPERTY(double spacing MEMBER spacing)
    Q_PROPERTY(double fontSize MEMBER fontSize)
    Q_PROPERTY(int fontWeight MEMBER fontWeight)
    Q_PROPERTY(double paddingH MEMBER paddingH)
    Q_PROPERTY(double paddingV MEMBER paddingV)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(QColor fill MEMBER fill)

public:
    double dot = 7;
    double spacing = 6;
    double fontSize = 11.5;
    int fontWeight = 600;
    double paddingH = 9;
    double paddingV = 4;
    QColor color;
    QColor fill;

    static AppPillLook of(const QColor& color);

    bool operator==(const AppPillLook&) const = default;
};
