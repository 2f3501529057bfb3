/*
 * Mirrors one flag of the defaults in a member, so reads are cheap and a signal goes out only when
 * the value really changes.
 */
#include "HelvaneUI/shell/ActivityDesksChoice.h"

#include "Platform/defaults/Defaults.h"

ActivityDesksChoice& ActivityDesksChoice::shared() {
    // Created on first use and never deleted, so references to it stay valid until the process
    // ends.
    static ActivityDesksChoice* choice = new ActivityDesksChoice(platform::Defaults::standard());
    return *choice;
}

ActivityDesksChoice::ActivityDesksChoice(platform::Defaults& defaults, QObject* parent)
    : QObject(parent), defaults_(defaults), shown_(defaults.flag(QString::fromLatin1(key))) {
    connect(&defaults_, &platform::Defaults::changed, this, [this](const QString& changed) {
        if (changed != QLatin1String(key)) {
            return;
        }
        const bool shown = defaults_.flag(changed);
        if (shown != shown_) {
            shown_ = shown;
            emit showDesksChanged();
        }
    });
}

bool ActivityDesksChoice::showDesks() const {
    return shown_;
}

void ActivityDesksChoice::setShowDesks(bool show) {
    // The write comes first; if the defaults report it back at once, the handler has already
    // updated shown_ and the test below keeps the signal from going out twice.
    defaults_.set(QString::fromLatin1(key), show);
    if (show != shown_) {
        shown_ = show;
        emit showDesksChanged();
    }
}
