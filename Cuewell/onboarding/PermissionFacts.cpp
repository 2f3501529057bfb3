/*
 * Derives each permission's state, and the reason for a refusal, from facts already gathered,
 * without looking at the system itself. The reason builds on the state, so both must test the
 * facts in the same order.
 */
#include "Cuewell/onboarding/PermissionFacts.h"

Permission::State PermissionFacts::state(Permission permission) const {
    switch (permission) {
    case Permission::microphone:
        if (!sound) {
            // Not looked at yet: asking looks.
            return Permission::State::notAsked;
        }
        return sound->answers && !sound->captureSources.isEmpty() ? Permission::State::allowed
                                                                  : Permission::State::denied;
    case Permission::speech:
        // Speech is never notAsked: a single language without a model makes it denied.
        return unheardLanguages.isEmpty() ? Permission::State::allowed : Permission::State::denied;
    case Permission::screen:
        // The display is tested before the sound server, so without X11 the sound facts do not
        // matter.
        if (!x11) {
            return askedScreen ? Permission::State::denied : Permission::State::notAsked;
        }
        if (!sound) {
            return Permission::State::notAsked;
        }
        return sound->answers && !sound->monitors.isEmpty() ? Permission::State::allowed : Permission::State::denied;
    }
    return Permission::State::denied;
}

PermissionFacts::Lack PermissionFacts::lack(Permission permission) const {
    if (state(permission) != Permission::State::denied || permission == Permission::speech) {
        return Lack::nothing;
    }
    if (permission == Permission::screen && !x11) {
        return Lack::display;
    }
    // A denied state here implies that sound was read; the first test only guards the dereference.
    if (!sound || !sound->answers) {
        return Lack::soundServer;
    }
    return permission == Permission::microphone ? Lack::microphone : Lack::output;
}
