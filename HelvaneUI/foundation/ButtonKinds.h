#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The closed sets a button's look is chosen from, named for QML
// (`ButtonKinds.Primary`, `ButtonKinds.Solid`); QML reads enumerators by name
// only when they start with a capital, and finds them without their
// enumeration's name, so the sets share no word.
class ButtonKinds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ButtonKinds only names the button styles and backgrounds.")

public:
    // Three full-width text styles, the quiet and pearl capsules, the two
    // glass controls (chip and square icon), the pressable row, the phone
    // kit's three full-width capsules, the light pill of the primary
    // action on the notch's cards and pages, the welcome panel's pill
    // (its kind, width and size from `PillKind`, `wide` and `small`), and
    // the icon dock's slots, a tint behind a label of their own.
    enum class Style {
        Primary,
        Secondary,
        Ghost,
        Quiet,
        Pearl,
        Chip,
        GlassIcon,
        PressableRow,
        PhoneProminent,
        PhoneSecondary,
        PhoneDestructive,
        ProminentChip,
        MacPill,
        DockFeedback
    };
    Q_ENUM(Style)

    // The two kinds of the welcome panel's pill: white with dark text, or
    // translucent with white text.
    enum class PillKind {
        ProminentPill,
        SecondaryPill
    };
    Q_ENUM(PillKind)

    // What is drawn behind the label.
    enum class Background {
        None,
        Solid,
        VerticalGradient,
        PearlSurface,
        LitSurface
    };
    Q_ENUM(Background)
};
