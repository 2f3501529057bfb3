#pragma once

#include "HelvaneUI/foundation/Motion.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The fixed look of the Projects page: its spacings, the fonts of its
// lines, the project cards' faces and their hover spring, the import rows
// and the step header.
class ProjectsRouteLooks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double pageSpacing MEMBER pageSpacing_ CONSTANT)
    Q_PROPERTY(double gridGap MEMBER gridGap_ CONSTANT)
    Q_PROPERTY(double gridPadding MEMBER gridPadding_ CONSTANT)
    Q_PROPERTY(int stillColumns MEMBER stillColumns_ CONSTANT)
    Q_PROPERTY(double emptyTop MEMBER emptyTop_ CONSTANT)
    Q_PROPERTY(double statusTop MEMBER statusTop_ CONSTANT)
    Q_PROPERTY(double statusSpacing MEMBER statusSpacing_ CONSTANT)
    Q_PROPERTY(QFont titleFont READ titleFont CONSTANT)
    Q_PROPERTY(QFont countFont READ countFont CONSTANT)
    Q_PROPERTY(QFont noticeFont READ noticeFont CONSTANT)
    Q_PROPERTY(QFont emptyFont READ emptyFont CONSTANT)
    Q_PROPERTY(QFont fieldFont READ fieldFont CONSTANT)
    Q_PROPERTY(QFont statusTitleFont READ statusTitleFont CONSTANT)
    Q_PROPERTY(QFont statusDetailFont READ statusDetailFont CONSTANT)
    Q_PROPERTY(double fieldHeight MEMBER fieldHeight_ CONSTANT)
    Q_PROPERTY(double fieldRadius MEMBER fieldRadius_ CONSTANT)
    Q_PROPERTY(double fieldPadding MEMBER fieldPadding_ CONSTANT)

    Q_PROPERTY(double cardPadding MEMBER cardPadding_ CONSTANT)
    Q_PROPERTY(double cardSpacing MEMBER cardSpacing_ CONSTANT)
    Q_PROPERTY(double cardMinHeight MEMBER cardMinHeight_ CONSTANT)
    Q_PROPERTY(double cardRadius MEMBER cardRadius_ CONSTANT)
    Q_PROPERTY(double cardBorderWidth MEMBER cardBorderWidth_ CONSTANT)
    Q_PROPERTY(double avatarSize MEMBER avatarSize_ CONSTANT)
    Q_PROPERTY(double headerSpacing MEMBER headerSpacing_ CONSTANT)
    Q_PROPERTY(double nameSpacing MEMBER nameSpacing_ CONSTANT)
    Q_PROPERTY(double statusLineSpacing MEMBER statusLineSpacing_ CONSTANT)
    Q_PROPERTY(QFont cardNameFont READ cardNameFont CONSTANT)
    Q_PROPERTY(QFont cardStatusFont READ cardStatusFont CONSTANT)
    Q_PROPERTY(QColor workingBlue MEMBER workingBlue_ CONSTANT)
    Q_PROPERTY(double liveDotSize MEMBER liveDotSize_ CONSTANT)
    Q_PROPERTY(double arrowSize MEMBER arrowSize_ CONSTANT)
    Q_PROPERTY(double stripSpacing MEMBER stripSpacing_ CONSTANT)
    Q_PROPERTY(double stripPadding MEMBER stripPadding_ CONSTANT)
    Q_PROPERTY(double stripRadius MEMBER stripRadius_ CONSTANT)
    Q_PROPERTY(double providerSize MEMBER providerSize_ CONSTANT)
    Q_PROPERTY(QFont workerTitleFont READ workerTitleFont CONSTANT)
    Q_PROPERTY(QFont workerLineFont READ workerLineFont CONSTANT)
    Q_PROPERTY(QFont moreFont READ moreFont CONSTANT)
    Q_PROPERTY(Motion hoverSpring READ hoverSpring CONSTANT)

    Q_PROPERTY(QFont importNoteFont READ importNoteFont CONSTANT)
    Q_PROPERTY(QFont headingFont READ headingFont CONSTANT)
    Q_PROPERTY(QFont introFont READ introFont CONSTANT)
    Q_PROPERTY(QFont footnoteFont READ footnoteFont CONSTANT)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing_ CONSTANT)
    Q_PROPERTY(double rowPadding MEMBER rowPadding_ CONSTANT)
    Q_PROPERTY(double rowLineSpacing MEMBER rowLineSpacing_ CONSTANT)
    Q_PROPERTY(double markSize MEMBER markSize_ CONSTANT)
    Q_PROPERTY(QFont rowNameFont READ rowNameFont CONSTANT)
    Q_PROPERTY(QFont rowLineFont READ rowLineFont CONSTANT)
    Q_PROPERTY(double hairline MEMBER hairline_ CONSTANT)
    Q_PROPERTY(double stepsSpacing MEMBER stepsSpacing_ CONSTANT)
    Q_PROPERTY(double stepSpacing MEMBER stepSpacing_ CONSTANT)
    Q_PROPERTY(double stepBadge MEMBER stepBadge_ CONSTANT)
    Q_PROPERTY(QFont stepNumberFont READ stepNumberFont CONSTANT)
    Q_PROPERTY(QFont stepFont READ stepFont CONSTANT)
    Q_PROPERTY(QFont currentStepFont READ currentStepFont CONSTANT)
    Q_PROPERTY(double chevronSize MEMBER chevronSize_ CONSTANT)

public:
    explicit ProjectsRouteLooks(QObject* parent = nullptr) : QObject(parent) {}

    static QFont titleFont();
    static QFont countFont();
    static QFont noticeFont();
    static QFont emptyFont();
    static QFont fieldFont();
    static QFont statusTitleFont();
    static QFont statusDetailFont();
    static QFont cardNameFont();
    static QFont cardStatusFont();
    static QFont workerTitleFont();
    static QFont workerLineFont();
    static QFont moreFont();
    static Motion hoverSpring() { return Motion::spring(0.25, 0.8); }
    static QFont importNoteFont();
    static QFont headingFont();
    static QFont introFont();
    static QFont footnoteFont();
    static QFont rowNameFont();
    static QFont rowLineFont();
    static QFont stepNumberFont();
    static QFont stepFont();
    static QFont currentStepFont();

    // A card's "fill" (a veil of the window), "border" (its tint at an
    // opacity), "scale" and the arrow's "arrowOpacity", hovered or not.
    Q_INVOKABLE static QVariantMap cardFace(bool hover, const QColor& tint, const Palette& palette);
    // The faint fills drawn for the dark notch are veils of the window: white
    // on the dark one, black on a light one. The worker strip on a card, the
    // hairline under an import row, and a step's number badge.
    Q_INVOKABLE static QColor stripFill(const Palette& palette);
    Q_INVOKABLE static QColor hairlineColour(const Palette& palette);
    // The current step's badge stands out in the window's strongest ink,
    // its number in the window's ground: white with black on the dark
    // window, near-black with white on a light one.
    Q_INVOKABLE static QColor currentBadge(const Palette& palette);
    Q_INVOKABLE static QColor currentBadgeInk(const Palette& palette);
    Q_INVOKABLE static QColor otherBadge(const Palette& palette);
    // The palette's colour of an import row's tone (`importrows::Tone`).
    Q_INVOKABLE static QColor tone(int tone, const Palette& palette);

private:
    double pageSpacing_ = 8;
    double gridGap_ = 10;
    double gridPadding_ = 2;
    int stillColumns_ = 3;
    double emptyTop_ = 10;
    double statusTop_ = 50;
    double statusSpacing_ = 8;
    double fieldHeight_ = 29;
    double fieldRadius_ = 6;
    double fieldPadding_ = 8;

    double cardPadding_ = 12;
    double cardSpacing_ = 10;
    double cardMinHeight_ = 112;
    double cardRadius_ = 14;
    double cardBorderWidth_ = 0.8;
    double avatarSize_ = 38;
    double headerSpacing_ = 10;
    double nameSpacing_ = 2;
    double statusLineSpacing_ = 5;
    QColor workingBlue_ = QColor(110, 168, 254);
    double liveDotSize_ = 5;
    double arrowSize_ = 10;
    double stripSpacing_ = 7;
    double stripPadding_ = 8;
    double stripRadius_ = 9;
    double providerSize_ = 18;

    double rowSpacing_ = 10;
    double rowPadding_ = 6;
    double rowLineSpacing_ = 1;
    double markSize_ = 13;
    double hairline_ = 0.5;
    double stepsSpacing_ = 6;
    double stepSpacing_ = 4;
    double stepBadge_ = 15;
    double chevronSize_ = 8;
};
