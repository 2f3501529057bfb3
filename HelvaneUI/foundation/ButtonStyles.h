#pragma once

#include "HelvaneUI/foundation/ButtonLook.h"
#include "HelvaneUI/foundation/Palette.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The fixed set of button looks: three full-width text styles, the quiet
// and pearl capsules, the two glass controls (chip and square icon) and the
// pressable row. A style shapes only the look and the press feedback.
class ButtonStyles : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class Style {
        primary,
        secondary,
        ghost,
        quiet,
        pearl,
        chip,
        glassIcon,
        pressableRow
    };

    struct State {
        bool pressed = false;
        bool hovered = false;
        bool enabled = true;
        bool reduceMotion = false;
        bool reduceTransparency = false;
        bool isStaticRender = false;
    };

    using QObject::QObject;

    static ButtonLook look(Style style, const State& state, const Palette& palette);

    // For QML: the style by name ("primary", "secondary", "ghost", "quiet",
    // "pearl", "chip", "glassIcon", "pressableRow"); an unknown name warns
    // and draws the ghost style.
    Q_INVOKABLE static ButtonLook lookOf(const QString& style, bool pressed, bool hovered, bool enabled,
                                         bool reduceMotion, bool reduceTransparency, bool isStaticRender,
                                         const Palette& palette);
};
