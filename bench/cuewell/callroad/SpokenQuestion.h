#pragma once

#include <QString>

#include <chrono>
#include <optional>

// A question spoken by espeak-ng into a WAV file, and how much of the file
// is silence after the last spoken sample: the player's end minus that
// silence is when the voice stopped.
struct SpokenQuestion {
    QString text;
    QString file;
    std::chrono::nanoseconds length{};
    std::chrono::nanoseconds trailingQuiet{};

    // Speaks the text into a file in the folder; none when espeak-ng is
    // missing or gives no sound.
    static std::optional<SpokenQuestion> make(const QString& text, const QString& folder, int index);
};
