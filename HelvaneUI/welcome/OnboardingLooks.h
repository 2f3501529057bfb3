#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fixed look of the platform onboarding: its column, header, progress
// bar, headings and pages, and the fixed colours it draws besides the
// palette's.
class OnboardingLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double padding MEMBER padding CONSTANT)
    Q_PROPERTY(double columnWidth MEMBER columnWidth CONSTANT)
    Q_PROPERTY(double brandFont MEMBER brandFont CONSTANT)
    Q_PROPERTY(double progressTop MEMBER progressTop CONSTANT)
    Q_PROPERTY(double headingFont MEMBER headingFont CONSTANT)
    Q_PROPERTY(double headingTop MEMBER headingTop CONSTANT)
    Q_PROPERTY(QColor subtitleColour READ subtitleColour CONSTANT)
    Q_PROPERTY(QColor laptopColour READ laptopColour CONSTANT)
    Q_PROPERTY(QColor segmentLit READ segmentLit CONSTANT)
    Q_PROPERTY(QColor segmentDim READ segmentDim CONSTANT)
    Q_PROPERTY(QColor divider READ divider CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(QColor qrCardColour READ qrCardColour CONSTANT)
    Q_PROPERTY(double qrCardRadius MEMBER qrCardRadius CONSTANT)

public:
    using QObject::QObject;

    static constexpr double padding = 28;
    static constexpr double columnWidth = 480;
    static constexpr double brandFont = 13;
    static constexpr double progressTop = 18;
    static constexpr double headingFont = 30;
    static constexpr double headingTop = 28;
    static QColor subtitleColour() { return QColor(153, 153, 159); }
    static QColor laptopColour() { return QColor(189, 189, 196); }
    static QColor segmentLit() { return QColor(188, 188, 194); }
    static QColor segmentDim() { return QColor(40, 40, 44); }
    static QColor divider() { return QColor(34, 34, 36); }
    static QColor cardFill() { return QColor(21, 21, 23); }
    // The light card a QR code is drawn on, so any camera reads it.
    static QColor qrCardColour() { return Qt::white; }
    static constexpr double qrCardRadius = 10;
};
