#pragma once

#include "Desktop.h"

#include "HelvaneUI/foundation/Fonts.h"
#include "support/OwnSoundServer.h"

#include <QString>

// Where a narrated panel plays aloud: a sound server of the test's own whose
// default output is a null sink, "speakers", kept rendering (its monitor is
// "speakers.monitor"), and the walk's window manager on the test's display,
// with the bundled fonts loaded for the panel's texts.
class SoundDesktop {
public:
    // Empty once the server, the speakers at `volume` percent, the window
    // manager and the fonts are ready; else what is not.
    QString start(int volume) {
        if (!server_.started()) {
            return QStringLiteral("pulseaudio did not start");
        }
        if (!server_.speakers(QStringLiteral("speakers"), volume)) {
            return QStringLiteral("the speakers could not be made");
        }
        if (const QString managed = desktop_.startWindowManager(); !managed.isEmpty()) {
            return managed;
        }
        if (const platform::Outcome<> fonts = Fonts::loadBundledFamily(); !fonts.ok()) {
            return fonts.error().message;
        }
        return {};
    }

    walk::Desktop& desktop() { return desktop_; }

private:
    OwnSoundServer server_;
    walk::Desktop desktop_;
};
