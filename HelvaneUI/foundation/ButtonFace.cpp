/*
 * Every input, from a setter or from the environment, leads to update(), which works out the whole
 * look anew and compares it with the last one. Setters pass on only real changes, and
 * `lookChanged` is emitted only when the result differs. The environment is attached late, in
 * componentComplete(), so looks computed before that use the values for views outside windows.
 */
#include "HelvaneUI/foundation/ButtonFace.h"

#include "HelvaneUI/foundation/ButtonStyles.h"
#include "HelvaneUI/foundation/Environment.h"
#include "HelvaneUI/foundation/WindowEnvironment.h"

#include <QtQml/qqml.h>

ButtonFace::ButtonFace(QObject* parent) : QObject(parent) {
    // Gives the face a valid look from its defaults before any property is set.
    update();
}

void ButtonFace::setStyle(ButtonKinds::Style style) {
    if (style_ != style) {
        style_ = style;
        update();
    }
}

void ButtonFace::setPressed(bool pressed) {
    if (pressed_ != pressed) {
        pressed_ = pressed;
        update();
    }
}

void ButtonFace::setHovered(bool hovered) {
    if (hovered_ != hovered) {
        hovered_ = hovered;
        update();
    }
}

void ButtonFace::setEnabled(bool enabled) {
    if (enabled_ != enabled) {
        enabled_ = enabled;
        update();
    }
}

void ButtonFace::setPill(ButtonKinds::PillKind pill) {
    if (variant_.pill != pill) {
        variant_.pill = pill;
        update();
    }
}

void ButtonFace::setWide(bool wide) {
    if (variant_.wide != wide) {
        variant_.wide = wide;
        update();
    }
}

void ButtonFace::setSmall(bool small) {
    if (variant_.small != small) {
        variant_.small = small;
        update();
    }
}

void ButtonFace::componentComplete() {
    // The environment is the one of the button this face is declared in,
    // which is only known once the object tree is built.
    QObject* button = parent() ? parent() : this;
    // The true argument creates the attached object if the button has none yet. A failed cast
    // leaves the pointer null, and update() keeps to the outside values.
    environment_ = qobject_cast<EnvironmentAttached*>(qmlAttachedPropertiesObject<Environment>(button, true));
    if (environment_) {
        // These four signals match the four environment values update() reads; a further value
        // read there needs its signal here, or the look goes stale.
        for (auto changed :
             {&EnvironmentAttached::paletteChanged, &EnvironmentAttached::reduceMotionChanged,
              &EnvironmentAttached::reduceTransparencyChanged, &EnvironmentAttached::isStaticRenderChanged}) {
            connect(environment_, changed, this, &ButtonFace::update);
        }
    }
    // The look so far may rest on the outside values, so it is computed again with the button's
    // own.
    update();
}

void ButtonFace::update() {
    // The three values are placed by position, so they must follow the order of the fields in
    // State.
    ButtonStyles::State state{pressed_, hovered_, enabled_};
    // Until the face knows its button, it reads the environment of views
    // outside any window.
    const WindowEnvironment* outside = WindowEnvironment::outsideWindows();
    state.reduceMotion = environment_ ? environment_->reduceMotion() : outside->reduceMotion();
    state.reduceTransparency = environment_ ? environment_->reduceTransparency() : outside->reduceTransparency();
    state.isStaticRender = environment_ ? environment_->isStaticRender() : outside->isStaticRender();
    const Palette palette = environment_ ? environment_->palette() : outside->palette();
    const ButtonLook next = ButtonStyles::look(style_, state, palette, variant_);
    // Hovering a Ghost button recomputes the look but changes nothing in it, so no signal is sent
    // and QML does no work.
    if (next != look_) {
        look_ = next;
        emit lookChanged();
    }
}
