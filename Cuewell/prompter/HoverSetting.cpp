#include "Cuewell/prompter/HoverSetting.h"

#include "Platform/defaults/Defaults.h"

QString HoverSetting::key() {
    return QStringLiteral("cuewell.hoverOpen");
}

bool HoverSetting::enabled(const platform::Defaults& defaults) {
    if (!defaults.contains(key())) {
        return true;
    }
    // Booleans come back from the settings file as "true" or "false";
    // anything else is not a Boolean and leaves the feature on.
    return defaults.value(key()).toString() != u"false";
}

void HoverSetting::set(platform::Defaults& defaults, bool on) {
    defaults.set(key(), on);
}
