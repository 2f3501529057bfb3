#include "Cuewell/prompter/views/ScreenGrab.h"

#include "Cuewell/prompter/ScreenLooks.h"
#include "Platform/app/ScreenGrabber.h"

platform::Result<PrompterHost::ScreenLook> ScreenGrab::take() {
    auto picture = platform::ScreenGrabber::grab(ScreenLooks::pictureWidth);
    if (!picture) {
        return picture.error();
    }
    const QImage image = std::move(picture).value();
    PrompterHost::ScreenLook look;
    look.thumb = platform::ScreenGrabber::thumbnail(image, ScreenLooks::thumbWidth, ScreenLooks::thumbHeight);
    look.jpeg = [image] { return platform::ScreenGrabber::jpeg(image, ScreenLooks::jpegQuality); };
    return look;
}
