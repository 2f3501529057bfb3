#pragma once

#include "HelvaneUI/foundation/LookColour.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fixed sizes of the connect page's cards: text sizes in points,
// spacings, the mark's frame and the steps' number circles.
class ConnectSizes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double cardSpacing MEMBER cardSpacing CONSTANT)
    Q_PROPERTY(double headerSpacing MEMBER headerSpacing CONSTANT)
    Q_PROPERTY(double markSize MEMBER markSize CONSTANT)
    Q_PROPERTY(double markFrame MEMBER markFrame CONSTANT)
    Q_PROPERTY(double markRadius MEMBER markRadius CONSTANT)
    Q_PROPERTY(double titleSize MEMBER titleSize CONSTANT)
    Q_PROPERTY(double statusSize MEMBER statusSize CONSTANT)
    Q_PROPERTY(double statusSpacing MEMBER statusSpacing CONSTANT)
    Q_PROPERTY(double chevronSize MEMBER chevronSize CONSTANT)
    Q_PROPERTY(double noteSize MEMBER noteSize CONSTANT)
    Q_PROPERTY(double smallSize MEMBER smallSize CONSTANT)
    Q_PROPERTY(double footSize MEMBER footSize CONSTANT)
    Q_PROPERTY(double progressSize MEMBER progressSize CONSTANT)
    Q_PROPERTY(double progressSpacing MEMBER progressSpacing CONSTANT)
    Q_PROPERTY(double linkSpacing MEMBER linkSpacing CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing CONSTANT)
    Q_PROPERTY(double stepSpacing MEMBER stepSpacing CONSTANT)
    Q_PROPERTY(double stepHeight MEMBER stepHeight CONSTANT)
    Q_PROPERTY(double stepCircle MEMBER stepCircle CONSTANT)
    Q_PROPERTY(double stepNumberSize MEMBER stepNumberSize CONSTANT)
    Q_PROPERTY(QColor stepCircleColor READ stepCircleColor CONSTANT)
    Q_PROPERTY(double stepTextSize MEMBER stepTextSize CONSTANT)
    Q_PROPERTY(double keySymbolSize MEMBER keySymbolSize CONSTANT)

public:
    using QObject::QObject;

    static constexpr double cardSpacing = 12;
    static constexpr double headerSpacing = 12;
    static constexpr double markSize = 22;
    static constexpr double markFrame = 36;
    static constexpr double markRadius = 9;
    static constexpr double titleSize = 14.5;
    static constexpr double statusSize = 12;
    static constexpr double statusSpacing = 2;
    static constexpr double chevronSize = 11;
    static constexpr double noteSize = 12.5;
    static constexpr double smallSize = 12;
    static constexpr double footSize = 11.5;
    static constexpr double progressSize = 13;
    static constexpr double progressSpacing = 10;
    static constexpr double linkSpacing = 14;
    static constexpr double rowSpacing = 8;
    static constexpr double stepSpacing = 10;
    static constexpr double stepHeight = 30;
    static constexpr double stepCircle = 20;
    static constexpr double stepNumberSize = 11;
    static constexpr double stepCircleOpacity = 0.1;
    static QColor stepCircleColor() { return lookcolour::white(stepCircleOpacity); }
    static constexpr double stepTextSize = 13;
    static constexpr double keySymbolSize = 11;
};
