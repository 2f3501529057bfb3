#pragma once

#include <QColor>
#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

// The screen film's backdrop: the film window's size in points and the
// blue gradient, top to bottom, that the filmed views are drawn over.
class FilmLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen film makes its look.")
    Q_PROPERTY(double width READ width CONSTANT)
    Q_PROPERTY(double height READ height CONSTANT)
    Q_PROPERTY(QColor top READ top CONSTANT)
    Q_PROPERTY(QColor bottom READ bottom CONSTANT)
public:
    static constexpr QSize size{660, 350};

    using QObject::QObject;

    double width() const { return size.width(); }
    double height() const { return size.height(); }
    QColor top() const { return QColor::fromRgb(59, 79, 143); }
    QColor bottom() const { return QColor::fromRgb(31, 42, 82); }
};
