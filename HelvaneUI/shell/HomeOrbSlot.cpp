/*
 * Maps the home's look to the slot, scale and face of its one orb. `HomeStateContent` stores the
 * result beside the look and compares both to decide whether anything changed.
 */
#include "HelvaneUI/shell/HomeOrbSlot.h"

#include "HelvaneUI/shell/HomePageLooks.h"
#include "HelvaneUI/shell/HomeStateContent.h"
#include "HelvaneUI/shell/LivingAnswerLayout.h"

using namespace Qt::StringLiterals;

HomeOrbSlot HomeOrbSlot::of(const HomeStateLook& look, CanvasLayout placement) {
    using State = HomeStateLook::State;
    switch (look.state) {
    case State::talk:
        return {u"talk"_s, talkScale, Face::talk};
    case State::answer:
        // The slot is named after the placement, so a new placement alone makes the slots unequal.
        // The other states ignore `placement`.
        return {placement.rawValue(), LivingAnswerPlacement::of(placement).orbScale, Face::answer};
    case State::update:
        return {u"update"_s, HomePageLooks::rowOrbScale, Face::resting};
    case State::pins:
        // Without the orb this is the default slot: empty name, scale 1, `Face::none`.
        return look.orb ? HomeOrbSlot{u"pins"_s, HomePageLooks::rowOrbScale, Face::resting} : HomeOrbSlot{};
    case State::hidden:
        return {};
    case State::idle:
        return {u"idle"_s, 1, Face::resting};
    }
    return {};
}

bool HomeOrbSlot::glides(bool isStaticRender, bool reduceMotion) {
    return !isStaticRender && !reduceMotion;
}

QString HomeOrbSlot::faceName() const {
    switch (face) {
    case Face::none:
        return u"none"_s;
    case Face::resting:
        return u"resting"_s;
    case Face::answer:
        return u"answer"_s;
    case Face::talk:
        return u"talk"_s;
    }
    return u"none"_s;
}
