#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fixed sizes of the settings' Privacy page and its confirmation.
class PrivacySizes : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double pageSpacing MEMBER pageSpacing CONSTANT)
    Q_PROPERTY(double factSpacing MEMBER factSpacing CONSTANT)
    Q_PROPERTY(double factRowSpacing MEMBER factRowSpacing CONSTANT)
    Q_PROPERTY(double symbolSize MEMBER symbolSize CONSTANT)
    Q_PROPERTY(double symbolFrame MEMBER symbolFrame CONSTANT)
    Q_PROPERTY(double factTextSpacing MEMBER factTextSpacing CONSTANT)
    Q_PROPERTY(double factTitleSize MEMBER factTitleSize CONSTANT)
    Q_PROPERTY(double factTextSize MEMBER factTextSize CONSTANT)
    Q_PROPERTY(double cardRowSpacing MEMBER cardRowSpacing CONSTANT)
    Q_PROPERTY(double footSize MEMBER footSize CONSTANT)
    Q_PROPERTY(double dialogWidth MEMBER dialogWidth CONSTANT)
    Q_PROPERTY(double dialogPadding MEMBER dialogPadding CONSTANT)
    Q_PROPERTY(double dialogSpacing MEMBER dialogSpacing CONSTANT)
    Q_PROPERTY(double dialogRadius MEMBER dialogRadius CONSTANT)
    Q_PROPERTY(double dialogTitleSize MEMBER dialogTitleSize CONSTANT)
    Q_PROPERTY(double dialogTextSize MEMBER dialogTextSize CONSTANT)
    Q_PROPERTY(QColor dim READ dim CONSTANT)

public:
    // Between the page's cards, and between the facts in their card.
    double pageSpacing = 12;
    double factSpacing = 10;
    // A fact: its symbol in a frame, then its title over its text.
    double factRowSpacing = 12;
    double symbolSize = 13;
    double symbolFrame = 20;
    double factTextSpacing = 2;
    double factTitleSize = 13.5;
    double factTextSize = 12.5;
    // A card with a button: between its title and note and the button.
    double cardRowSpacing = 8;
    // The support line at the foot.
    double footSize = 12;
    // The confirmation over the window.
    double dialogWidth = 380;
    double dialogPadding = 20;
    double dialogSpacing = 12;
    double dialogRadius = 12;
    double dialogTitleSize = 15;
    double dialogTextSize = 12.5;
    static QColor dim() { return QColor::fromRgbF(0, 0, 0, 0.5f); }
};
