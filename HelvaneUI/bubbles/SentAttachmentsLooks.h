/*
 * Gives QML one shared set of constants for drawing the attachment strip. Most are plain members
 * exposed directly, while the font and the tooltip delay come from static getters. Being CONSTANT,
 * they have no change signal, so a binding would not notice a value altered at run time.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The sizes, colours and fonts of a sent message's attachment strip.
class SentAttachmentsLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double spacing MEMBER spacing_ CONSTANT)
    Q_PROPERTY(double thumbnailRadius MEMBER thumbnailRadius_ CONSTANT)
    Q_PROPERTY(double thumbnailStrokeWidth MEMBER thumbnailStrokeWidth_ CONSTANT)
    Q_PROPERTY(QColor thumbnailStroke MEMBER thumbnailStroke_ CONSTANT)
    Q_PROPERTY(QColor placeholderFill MEMBER placeholderFill_ CONSTANT)
    Q_PROPERTY(double chipSpacing MEMBER chipSpacing_ CONSTANT)
    Q_PROPERTY(double chipPaddingH MEMBER chipPaddingH_ CONSTANT)
    Q_PROPERTY(double chipPaddingV MEMBER chipPaddingV_ CONSTANT)
    Q_PROPERTY(double chipRadius MEMBER chipRadius_ CONSTANT)
    Q_PROPERTY(QColor chipFill MEMBER chipFill_ CONSTANT)
    Q_PROPERTY(double symbolSize MEMBER symbolSize_ CONSTANT)
    Q_PROPERTY(double nameMostWidth MEMBER nameMostWidth_ CONSTANT)
    Q_PROPERTY(QFont nameFont READ nameFont CONSTANT)
    Q_PROPERTY(int tooltipDelay READ tooltipDelay CONSTANT)

public:
    // The QML engine creates the singleton itself, so the constructor must stay callable without
    // arguments.
    explicit SentAttachmentsLooks(QObject* parent = nullptr) : QObject(parent) {}

    static QFont nameFont();
    static int tooltipDelay() { return 700; }

private:
    // These cannot become static constants: a MEMBER property needs a data member of the instance.
    double spacing_ = 6;
    double thumbnailRadius_ = 10;
    double thumbnailStrokeWidth_ = 0.6;
    // White at one tenth opacity, so the stroke takes its tone from what lies beneath.
    QColor thumbnailStroke_ = QColor::fromRgbF(1, 1, 1, 0.1F);
    QColor placeholderFill_ = QColor::fromRgbF(1, 1, 1, 0.07F);
    double chipSpacing_ = 5;
    double chipPaddingH_ = 8;
    double chipPaddingV_ = 5;
    double chipRadius_ = 8;
    QColor chipFill_ = QColor::fromRgbF(1, 1, 1, 0.07F);
    double symbolSize_ = 11;
    double nameMostWidth_ = 150;
};
