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
        return unheardLanguages.isEmpty() ? Permission::State::allowed : Permission::State::denied;
    case Permission::screen:
        if (x11) {
            return Permission::State::allowed;
        }
        return askedScreen ? Permission::State::denied : Permission::State::notAsked;
    }
    return Permission::State::denied;
}
