/*
 * Turns appended audio into timed words on a worker thread. Callers push audio, cut marks and the
 * end into a queue; the worker takes them in order, gates out long quiet, decodes the rest and
 * reports partial and final results. The mutex_ lock guards the queue and the audio that can still
 * be given back, while reporting_ is held around the handlers and is taken before mutex_, never
 * while holding it. The clock decoded_ and the utterance's own state belong to the worker, and
 * decoded_ also moves over skipped and dropped audio, so times stay true to the source.
 */
#include "Platform/speech/SpeechStream.h"

#include "Platform/speech/SoundGate.h"
#include "Platform/speech/SphinxDecoder.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace platform {
namespace {

// Audio is decoded in pieces of 0.1 s; a partial result is looked for after
// every 0.2 s of speech.
constexpr size_t pieceSamples = 1600;
// Counted in decoded audio, not in time on the wall.
constexpr double partialEvery = 0.2;
// Of audio without speech, the last 0.5 s is kept to be given back.
constexpr size_t leadInSamples = 8000;

}  // namespace

std::unique_ptr<SpeechStream> SpeechStream::start(const SpeechModel& model, Options options, ResultHandler onResult,
                                                  EndHandler onEnd) {
    std::unique_ptr<SpeechStream> stream(new SpeechStream(std::move(options), std::move(onResult), std::move(onEnd)));
    // The thread starts once the object is fully built. It holds a bare pointer, which stays good
    // because the destructor joins it; the model is copied into the thread.
    stream->thread_ = std::thread([raw = stream.get(), model] { raw->run(model); });
    return stream;
}

SpeechStream::SpeechStream(Options options, ResultHandler onResult, EndHandler onEnd)
    : options_(std::move(options)), onResult_(std::move(onResult)), onEnd_(std::move(onEnd)) {}

// Must run on another thread than the worker, since a thread cannot join itself.
SpeechStream::~SpeechStream() {
    cancel();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void SpeechStream::append(const AudioBuffer& buffer) {
    // Audio in another format is ignored and leaves no gap, so the clock does not move for it.
    if (buffer.sampleRate() != sampleRate || buffer.channels() != 1 || buffer.isEmpty()) {
        return;
    }
    const QList<std::int16_t> samples = buffer.toInt16();
    push(Audio{std::vector<std::int16_t>(samples.begin(), samples.end())});
}

void SpeechStream::finalize(std::optional<double> through) {
    // The mark queues behind the audio appended before it, so that audio is decoded first.
    push(Finalize{through});
}

void SpeechStream::endAudio() {
    push(EndOfAudio{});
}

// Once this returns to a caller outside the handlers, no handler runs again: report and reportEnd
// check cancelled_ while holding reporting_.
void SpeechStream::cancel() {
    {
        std::lock_guard guard(mutex_);
        cancelled_ = true;
        queue_.clear();
        queuedSamples_ = 0;
        handling_ = 0;
        frontTaken_ = 0;
    }
    wake_.notify_all();
    // Waits for a handler that is running right now (unless it is this
    // very thread calling from inside one).
    std::lock_guard reporting(reporting_);
}

// Stops the stream and hands back the audio whose words were not reported, so that another stream
// can hear it. The parts are joined oldest first: the current utterance, the held quiet, the piece
// being decoded, then the queue. Unlike cancel it does not wait for a running handler.
AudioBuffer SpeechStream::takeUndecoded() {
    std::vector<std::int16_t> carried;
    {
        std::lock_guard guard(mutex_);
        cancelled_ = true;
        carried = std::move(unreported_);
        carried.insert(carried.end(), held_.begin(), held_.end());
        carried.insert(carried.end(), inFlight_.begin(), inFlight_.end());
        for (auto it = queue_.begin(); it != queue_.end(); ++it) {
            if (const auto* audio = std::get_if<Audio>(&*it)) {
                // The taken samples of the front item are already in one of the earlier parts, so
                // they are left out here.
                const size_t from = it == queue_.begin() ? frontTaken_ : 0;
                carried.insert(carried.end(), audio->samples.begin() + std::ptrdiff_t(from), audio->samples.end());
            }
        }
        queue_.clear();
        queuedSamples_ = 0;
        handling_ = 0;
        frontTaken_ = 0;
        inFlight_.clear();
        unreported_.clear();
        held_.clear();
        const auto most = size_t(options_.carry.count() * sampleRate);
        // The newest audio is kept. With a carry of 2 s and 3 s collected, the first 16000 samples
        // go and dropped_ grows by 1 s.
        if (carried.size() > most) {
            const size_t excess = carried.size() - most;
            dropped_ += double(excess) / sampleRate;
            carried.erase(carried.begin(), carried.begin() + std::ptrdiff_t(excess));
        }
    }
    wake_.notify_all();
    return AudioBuffer::fromInt16(sampleRate, 1, carried.data(), qsizetype(carried.size()));
}

bool SpeechStream::isCancelled() const {
    std::lock_guard guard(mutex_);
    return cancelled_;
}

std::chrono::duration<double> SpeechStream::backlog() const {
    std::lock_guard guard(mutex_);
    // The piece being decoded counts until the worker asks for the next one.
    return std::chrono::duration<double>(double(queuedSamples_ + handling_) / sampleRate);
}

std::chrono::duration<double> SpeechStream::dropped() const {
    std::lock_guard guard(mutex_);
    return std::chrono::duration<double>(dropped_);
}

std::chrono::duration<double> SpeechStream::skipped() const {
    std::lock_guard guard(mutex_);
    return std::chrono::duration<double>(skipped_);
}

void SpeechStream::push(Item item) {
    {
        std::lock_guard guard(mutex_);
        if (cancelled_) {
            return;
        }
        if (auto* audio = std::get_if<Audio>(&item)) {
            queuedSamples_ += audio->samples.size();
        }
        queue_.push_back(std::move(item));
        // Too far behind: the oldest audio becomes a gap of the same length.
        const auto limit = size_t(options_.backlog.count() * sampleRate);
        // Whole blocks are given up, oldest first, so more than the excess may go, even the block
        // just added. Each gap keeps its place in the queue, and run moves the clock on by its
        // length.
        for (auto it = queue_.begin(); queuedSamples_ > limit && it != queue_.end(); ++it) {
            if (auto* audio = std::get_if<Audio>(&*it)) {
                // Samples already taken from the front are no longer in queuedSamples_, so just
                // the rest is subtracted: a block of 4800 with 1600 taken leaves 3200, a gap of
                // 0.2 s. The offset is reset because the front is no longer audio.
                const size_t from = it == queue_.begin() ? std::exchange(frontTaken_, 0) : 0;
                const size_t left = audio->samples.size() - from;
                queuedSamples_ -= left;
                const double seconds = double(left) / sampleRate;
                dropped_ += seconds;
                *it = Gap{seconds};
            }
        }
    }
    wake_.notify_one();
}

// Waits for the next item; false means cancelled.
bool SpeechStream::take(Item& item) {
    std::unique_lock guard(mutex_);
    // The piece taken before has been heard through, its results reported.
    handling_ = 0;
    wake_.wait(guard, [this] { return cancelled_ || !queue_.empty(); });
    if (cancelled_) {
        return false;
    }
    // Audio goes to the decoder a piece at a time, so that all but the piece
    // being decoded can still be given back.
    if (const auto* audio = std::get_if<Audio>(&queue_.front())) {
        const auto from = audio->samples.begin() + std::ptrdiff_t(frontTaken_);
        const size_t count = std::min(pieceSamples, audio->samples.size() - frontTaken_);
        // The copy in inFlight_ lets takeUndecoded give back this piece while the worker decodes
        // its own.
        inFlight_.assign(from, from + std::ptrdiff_t(count));
        item = Audio{inFlight_};
        handling_ = count;
        queuedSamples_ -= count;
        frontTaken_ += count;
        // The block stays at the front until it is used up: 4000 samples go out as 1600, 1600 and
        // 800.
        if (frontTaken_ == audio->samples.size()) {
            queue_.pop_front();
            frontTaken_ = 0;
        }
        return true;
    }
    item = std::move(queue_.front());
    queue_.pop_front();
    // Gaps next to each other are one gap.
    while (std::holds_alternative<Gap>(item) && !queue_.empty() && std::holds_alternative<Gap>(queue_.front())) {
        // Merging saves run from ending and beginning an utterance for each of them.
        std::get<Gap>(item).seconds += std::get<Gap>(queue_.front()).seconds;
        queue_.pop_front();
    }
    return true;
}

void SpeechStream::report(const SpeechResult& result) {
    std::lock_guard reporting(reporting_);
    {
        std::lock_guard guard(mutex_);
        if (cancelled_) {
            return;
        }
        // The utterance's words are out: its audio is no longer to be given back.
        utteranceReported_ = true;
        unreported_.clear();
    }
    if (onResult_) {
        // Called without mutex_, so the handler may append, ask for the backlog or cancel without
        // a deadlock.
        onResult_(result);
    }
}

void SpeechStream::reportEnd(const std::optional<Failure>& failure) {
    std::lock_guard reporting(reporting_);
    {
        std::lock_guard guard(mutex_);
        if (cancelled_) {
            return;
        }
    }
    if (onEnd_) {
        onEnd_(failure);
    }
}

void SpeechStream::run(SpeechModel model) {
    auto acquired = SphinxDecoder::acquire(model, options_.decoder);
    if (!acquired) {
        reportEnd(acquired.error());
        return;
    }
    std::unique_ptr<SphinxDecoder> decoder = std::move(acquired).value();
    // Hints and the learnt sound are set before the first utterance begins, so its first words
    // already profit from them.
    decoder->setHints(options_.hints);
    if (options_.sound) {
        decoder->startFrom(options_.sound->learnt());
    }
    beginUtterance(*decoder);

    Item item;
    bool ended = false;
    while (!ended && take(item)) {
        if (auto* audio = std::get_if<Audio>(&item)) {
            hear(*decoder, audio->samples);
            // A limit of zero means none. Held audio is added because decoded_ does not yet
            // include it.
            if (options_.limit.count() > 0 && decoded_ + heldSeconds() >= options_.limit.count()) {
                finishUtterance(*decoder);
                ended = true;
            }
        } else if (auto* gap = std::get_if<Gap>(&item)) {
            // The utterance ends here so that words from both sides of the gap are not run
            // together. The held quiet is then counted, then the gap: from 12.0 s, with 0.1 s held
            // and a gap of 1.5 s, the next utterance starts at 13.6 s.
            finishUtterance(*decoder);
            skipHeld(std::numeric_limits<size_t>::max());
            decoded_ += gap->seconds;
            beginUtterance(*decoder);
        } else if (auto* finalize = std::get_if<Finalize>(&item)) {
            // A mark behind the clock needs the utterance cut there; without a time, or with one
            // not yet passed, all that was decoded is finished.
            if (finalize->through && *finalize->through < decoded_) {
                finishUtteranceAt(*decoder, *finalize->through);
            } else {
                finishUtterance(*decoder);
                beginUtterance(*decoder);
            }
        } else {
            finishUtterance(*decoder);
            ended = true;
        }
    }
    if (ended) {
        reportEnd(std::nullopt);
    } else {
        // After a cancel nothing is reported, but the decoder's utterance is still closed before
        // the decoder is released, and what it learnt is kept.
        endUtterance(*decoder);
    }
    SphinxDecoder::release(std::move(decoder));
}

// The previous utterance must be ended and decoded_ settled first, as the new one's word times are
// counted from it.
void SpeechStream::beginUtterance(SphinxDecoder& decoder) {
    decoder.startUtterance();
    {
        std::lock_guard guard(mutex_);
        unreported_.clear();
        utteranceReported_ = false;
    }
    utteranceStart_ = decoded_;
    utteranceAudio_.clear();
    heardSpeech_ = false;
    speaking_ = false;
    skippedInUtterance_ = false;
    lastPartial_.clear();
    sincePartial_ = 0;
}

void SpeechStream::hear(SphinxDecoder& decoder, const std::vector<std::int16_t>& piece) {
    if (!options_.skipSilence) {
        decode(decoder, piece.data(), piece.size());
        return;
    }
    const bool sound = SoundGate::hasSound(piece.data(), piece.size());
    // The count stops just past the margin, which is all the test below needs. Quiet shorter than
    // that still reaches the decoder, so brief pauses between words stay in the audio.
    quietSamples_ = sound ? 0 : std::min(quietSamples_ + piece.size(), marginSamples + 1);
    if (!sound && !speaking_ && quietSamples_ > marginSamples) {
        // Quiet, well after any sound and with no utterance going on: kept
        // as the lead-in to the next sound, the older of it skipped.
        size_t beyondMargin = 0;
        {
            std::lock_guard guard(mutex_);
            held_.insert(held_.end(), piece.begin(), piece.end());
            // The piece is now in held_; left here as well, it would be given back twice.
            inFlight_.clear();
            beyondMargin = held_.size() > marginSamples ? held_.size() - marginSamples : 0;
        }
        skipHeld(beyondMargin);
        return;
    }
    if (skippedInUtterance_) {
        // The utterance so far heard only quiet, part of it skipped: it
        // begins again with the lead-in, so its words are timed from there.
        endUtterance(decoder);
        // Ended without a report, as only quiet was heard.
        beginUtterance(decoder);
    }
    std::vector<std::int16_t> audio;
    {
        std::lock_guard guard(mutex_);
        // Held quiet goes in front of the piece and leaves held_ under the same lock, so
        // takeUndecoded finds each sample once. The decoder reads a copy because that call may
        // empty inFlight_ meanwhile.
        inFlight_.insert(inFlight_.begin(), held_.begin(), held_.end());
        held_.clear();
        audio = inFlight_;
    }
    decode(decoder, audio.data(), audio.size());
}

void SpeechStream::skipHeld(size_t count) {
    size_t skipped = 0;
    {
        std::lock_guard guard(mutex_);
        skipped = std::min(count, held_.size());
        if (skipped == 0) {
            return;
        }
        held_.erase(held_.begin(), held_.begin() + std::ptrdiff_t(skipped));
        skipped_ += double(skipped) / sampleRate;
        // What was decoded of the utterance is quiet too, and no longer
        // followed by the audio after it.
        unreported_.clear();
    }
    // The clock moves though the decoder never heard this audio. Its own times would now lag
    // behind, hence the flag that makes hear begin the utterance again.
    decoded_ += double(skipped) / sampleRate;
    skippedInUtterance_ = true;
}

double SpeechStream::heldSeconds() const {
    std::lock_guard guard(mutex_);
    return double(held_.size()) / sampleRate;
}

void SpeechStream::decode(SphinxDecoder& decoder, const std::int16_t* samples, size_t count) {
    decoder.process(samples, count);
    const bool speaking = decoder.inSpeech();
    speaking_ = speaking;
    {
        std::lock_guard guard(mutex_);
        // After the first report of an utterance, its later audio is not collected either.
        if (!utteranceReported_) {
            unreported_.insert(unreported_.end(), samples, samples + count);
            // Before any speech only the lead-in to it is worth hearing again.
            if (!heardSpeech_ && !speaking && unreported_.size() > leadInSamples) {
                unreported_.erase(unreported_.begin(), unreported_.end() - std::ptrdiff_t(leadInSamples));
            }
        }
        inFlight_.clear();
    }
    utteranceAudio_.insert(utteranceAudio_.end(), samples, samples + count);
    const double seconds = double(count) / sampleRate;
    decoded_ += seconds;
    sincePartial_ += seconds;

    // heardSpeech_ still speaks of the earlier pieces here, so this is the step from speech to
    // quiet; silence before the first word does not end anything.
    if (heardSpeech_ && !speaking) {
        // The voice paused: the utterance is over.
        finishUtterance(decoder);
        beginUtterance(decoder);
        return;
    }
    heardSpeech_ = heardSpeech_ || speaking;
    // The length counts from the utterance's start, quiet included, and ends it even in the middle
    // of speech. This also bounds utteranceAudio_.
    if (decoded_ - utteranceStart_ >= options_.longestUtterance.count()) {
        finishUtterance(decoder);
        beginUtterance(decoder);
        return;
    }
    if (heardSpeech_ && sincePartial_ >= partialEvery) {
        // Reset even when the text has not changed, so the next look comes 0.2 s later, not at the
        // next piece.
        sincePartial_ = 0;
        SpeechResult partial = resultOf(decoder, false);
        const QString text = partial.text();
        if (!text.isEmpty() && text != lastPartial_) {
            lastPartial_ = text;
            report(partial);
        }
    }
}

// Moves the decoder's times, counted from the utterance's start, onto the stream's clock. With a
// start of 12.0 s and decoded_ at 12.8 s, a word from 0.4 to 0.9 s becomes 12.4 to 12.8 s, as no
// word may end after the audio heard.
SpeechResult SpeechStream::resultOf(SphinxDecoder& decoder, bool final) const {
    SpeechResult result;
    result.final = final;
    result.start = utteranceStart_;
    result.end = decoded_;
    result.words = decoder.words();
    for (SpeechWord& word : result.words) {
        word.start += utteranceStart_;
        word.end = std::min(word.end + utteranceStart_, decoded_);
    }
    return result;
}

void SpeechStream::endUtterance(SphinxDecoder& decoder) {
    decoder.endUtterance();
    if (options_.sound) {
        // Stored after each utterance, so a stream taking over gets the latest even if this one is
        // cancelled later.
        options_.sound->remember(decoder.learnt());
    }
}

void SpeechStream::finishUtterance(SphinxDecoder& decoder) {
    // The decoder closes the utterance before its words are read, so they are its final ones. The
    // caller begins the next utterance if there is to be one.
    endUtterance(decoder);
    const SpeechResult result = resultOf(decoder, true);
    if (!result.words.isEmpty()) {
        report(result);
    }
    utteranceAudio_.clear();
}

void SpeechStream::finishUtteranceAt(SphinxDecoder& decoder, double through) {
    // Decode the utterance again up to the cut; what follows the cut starts
    // the next utterance.
    endUtterance(decoder);
    // A cut at 11.5 s in an utterance begun at 10.0 s is sample 24000. A time before the start
    // gives 0, as a negative number must not reach size_t, and one past the end gives the whole.
    const auto cut =
        std::clamp<size_t>(size_t(std::max(through - utteranceStart_, 0.0) * sampleRate), 0, utteranceAudio_.size());
    // Moved out because beginUtterance clears the member while the tail is still needed.
    std::vector<std::int16_t> audio = std::move(utteranceAudio_);
    const double start = utteranceStart_;
    const double end = decoded_;
    decoder.startUtterance();
    // Asking before each piece keeps a cancel from waiting for the whole utterance to be decoded
    // again.
    for (size_t at = 0; at < cut && !isCancelled(); at += pieceSamples) {
        decoder.process(audio.data() + at, std::min(pieceSamples, cut - at));
    }
    endUtterance(decoder);
    // The clock goes back to the cut, so the result ends there and the next utterance starts
    // there.
    decoded_ = start + double(cut) / sampleRate;
    const SpeechResult result = resultOf(decoder, true);
    if (!result.words.isEmpty()) {
        report(result);
    }
    beginUtterance(decoder);
    for (size_t at = cut; at < audio.size() && !isCancelled(); at += pieceSamples) {
        // The tail goes through decode like new audio: it can be given back again, and a pause in
        // it ends an utterance as usual.
        decode(decoder, audio.data() + at, std::min(pieceSamples, audio.size() - at));
    }
    // The clock never ends up earlier than before the cut, even if a cancel stopped the tail
    // partway.
    decoded_ = std::max(decoded_, end);
}

}  // namespace platform
