#pragma once

#include "Cuewell/prompter/CallHearing.h"

#include <QStringList>

#include <memory>

namespace promptertests {

// Keeps every transcript the reader's recogniser gives from now on, as
// "generation:text", to tell on a failure what was heard. The list is shared
// with the ears' handlers, which may still be called once the test is over.
inline std::shared_ptr<QStringList> recordHeardReading(CallHearing::Engines& engines) {
    auto heard = std::make_shared<QStringList>();
    engines.readEar = [heard, readEar = engines.readEar](const QString& locale, platform::Seconds quiet,
                                                         CallHearing::TranscriptHandler transcript,
                                                         CallHearing::TextHandler segment) {
        return readEar(
            locale, quiet,
            [heard, transcript](const QString& text, int generation) {
                heard->append(QString::number(generation) + u':' + text);
                transcript(text, generation);
            },
            std::move(segment));
    };
    return heard;
}

}  // namespace promptertests
