/*
 * Converts each buffer before handing it over, and appends only what came out non-empty.
 */
#include "Cuewell/hearing/RecognitionInput.h"

#include "Cuewell/hearing/Recognition.h"

platform::AudioBuffer RecognitionInput::convert(const platform::AudioBuffer& buffer) {
    if (buffer.sampleRate() == Recognition::sampleRate && buffer.channels() == 1) {
        return buffer;
    }
    // A change of input format replaces the converter and its filter state. If none can be made it
    // stays null, this buffer comes out empty, and the next one tries again.
    if (!converter_ || !converter_->accepts(buffer)) {
        auto made = platform::Resampler::make(buffer.sampleRate(), buffer.channels(), Recognition::sampleRate, 1);
        converter_ = made ? std::move(made).value() : nullptr;
    }
    return converter_ ? converter_->convert(buffer) : platform::AudioBuffer();
}

void RecognitionInput::feed(const std::shared_ptr<Recognition>& current, const platform::AudioBuffer& buffer) {
    if (!current || buffer.isEmpty()) {
        return;
    }
    const platform::AudioBuffer converted = convert(buffer);
    if (!converted.isEmpty()) {
        current->append(converted);
    }
}
