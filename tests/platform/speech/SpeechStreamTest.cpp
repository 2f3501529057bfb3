#include "Platform/speech/SpeechStream.h"
#include "Platform/speech/HeardSound.h"
#include "Platform/speech/SpeechModels.h"
#include "Platform/speech/SphinxDecoder.h"
#include "fakes/SpokenAudio.h"
#include "support/EventLoop.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <iostream>
#include <mutex>
#include <random>

using testsupport::realWork;

using namespace platform;
using testsupport::joined;
using testsupport::quietAudio;
using testsupport::spokenAudio;

namespace {

class Heard {
public:
    void add(const SpeechResult& result) {
        std::lock_guard guard(mutex_);
        results_.append(result);
    }
    void end(const std::optional<Failure>& failure) {
        std::lock_guard guard(mutex_);
        ended_ = true;
        failure_ = failure;
    }
    QList<SpeechResult> results() const {
        std::lock_guard guard(mutex_);
        return results_;
    }
    QList<SpeechResult> finals() const {
        QList<SpeechResult> out;
        for (const auto& result : results()) {
            if (result.final) {
                out.append(result);
            }
        }
        return out;
    }
    bool ended() const {
        std::lock_guard guard(mutex_);
        return ended_;
    }
    std::optional<Failure> failure() const {
        std::lock_guard guard(mutex_);
        return failure_;
    }

    std::unique_ptr<SpeechStream> start(SpeechStream::Options options = {}) {
        return SpeechStream::start(
            *SpeechModels::find(QStringLiteral("en-US")), std::move(options),
            [this](const SpeechResult& result) { add(result); },
            [this](const std::optional<Failure>& failure) { end(failure); });
    }

private:
    mutable std::mutex mutex_;
    QList<SpeechResult> results_;
    bool ended_ = false;
    std::optional<Failure> failure_;
};

void feed(SpeechStream& stream, const AudioBuffer& audio) {
    for (const AudioBuffer& piece : testsupport::piecesOf(audio)) {
        stream.append(piece);
    }
}

// What a stream of a source heard of the audio, to its end.
QList<SpeechResult> heardToTheEnd(const std::shared_ptr<HeardSound>& sound, const AudioBuffer& audio) {
    Heard heard;
    SpeechStream::Options options;
    options.sound = sound;
    auto stream = heard.start(options);
    feed(*stream, audio);
    stream->endAudio();
    EXPECT_TRUE(testsupport::runUntil([&] { return heard.ended(); }, realWork));
    return heard.results();
}

const QString sentence = QStringLiteral("Thank you for joining the meeting today");

// A stream whose first result holds its decoder until `let` is called.
struct StalledStream {
    StalledStream(Heard& heard, SpeechStream::Options options) {
        stream = SpeechStream::start(
            *SpeechModels::find(QStringLiteral("en-US")), std::move(options),
            [this, &heard](const SpeechResult& result) {
                if (!stalled.exchange(true)) {
                    released.wait();
                }
                heard.add(result);
            },
            [&heard](const std::optional<Failure>& failure) { heard.end(failure); });
    }
    // A test that stops early lets it go too, so the stream can end.
    ~StalledStream() { let(); }
    void let() {
        if (!let_) {
            let_ = true;
            release.set_value();
        }
    }

    bool let_ = false;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> stalled = false;
    std::unique_ptr<SpeechStream> stream;
};

}  // namespace

TEST(SpeechModelsTest, TheUsEnglishModelIsInstalledAndServesEnglish) {
    EXPECT_TRUE(SpeechModels::locales().contains(QStringLiteral("en-US")));
    ASSERT_TRUE(SpeechModels::find(QStringLiteral("en_US")).has_value());
    EXPECT_EQ(SpeechModels::find(QStringLiteral("en-GB"))->locale, QStringLiteral("en-US"));
    EXPECT_FALSE(SpeechModels::find(QStringLiteral("tr-TR")).has_value());
}

TEST(SpeechStreamTest, SpeechGivesPartialsThenAFinalUtteranceAfterThePause) {
    Heard heard;
    auto stream = heard.start();
    const AudioBuffer speech = spokenAudio(sentence);
    const AudioBuffer audio = joined({quietAudio(1.0), speech, quietAudio(1.5)});
    feed(*stream, audio);
    // The pause after the speech ends the utterance without being asked.
    ASSERT_TRUE(testsupport::runUntil([&] { return !heard.finals().isEmpty(); }, realWork));

    const auto results = heard.results();
    ASSERT_FALSE(results.first().final) << "partial results come first";
    const SpeechResult final = heard.finals().first();
    ASSERT_GE(final.words.size(), 3);
    // Times are on the stream's clock: the speech began after a second.
    EXPECT_GE(final.words.first().start, 0.9);
    EXPECT_LE(final.words.last().end, 1.0 + speech.duration() + 0.8);
    double previous = 0;
    for (const SpeechWord& word : final.words) {
        EXPECT_GE(word.start, previous);
        EXPECT_GT(word.end, word.start);
        EXPECT_GE(word.confidence, 0.0);
        EXPECT_LE(word.confidence, 1.0);
        previous = word.start;
    }
    EXPECT_FALSE(heard.ended());
}

TEST(SpeechStreamTest, FinalizeThroughATimeCutsTheUtteranceThere) {
    Heard heard;
    auto stream = heard.start();
    const AudioBuffer speech = spokenAudio(QStringLiteral("one two three four five six seven eight nine ten"));
    feed(*stream, speech);
    const double cut = speech.duration() / 2;
    stream->finalize(cut);
    stream->endAudio();
    ASSERT_TRUE(testsupport::runUntil([&] { return heard.ended(); }, realWork));
    const auto finals = heard.finals();
    ASSERT_GE(finals.size(), 2);
    EXPECT_LE(finals.first().end, cut + 1e-9);
    for (const SpeechWord& word : finals.first().words) {
        EXPECT_LE(word.end, cut + 1e-9);
    }
    EXPECT_GE(finals.last().words.last().end, cut);
    EXPECT_FALSE(heard.failure().has_value());
}

TEST(SpeechStreamTest, EndOfAudioGivesTheLastWordsThenTheEnd) {
    Heard heard;
    auto stream = heard.start();
    feed(*stream, spokenAudio(sentence));
    stream->endAudio();
    ASSERT_TRUE(testsupport::runUntil([&] { return heard.ended(); }, realWork));
    EXPECT_FALSE(heard.finals().isEmpty());
    EXPECT_FALSE(heard.failure().has_value());
}

TEST(SpeechStreamTest, ALimitedStreamEndsItself) {
    Heard heard;
    SpeechStream::Options options;
    options.limit = std::chrono::duration<double>(1.0);
    auto stream = heard.start(options);
    feed(*stream, quietAudio(3.0));
    ASSERT_TRUE(testsupport::runUntil([&] { return heard.ended(); }, realWork));
    EXPECT_FALSE(heard.failure().has_value());
}

TEST(SpeechStreamTest, AModelThatCannotLoadEndsWithAFailure) {
    Heard heard;
    SpeechModel broken{QStringLiteral("xx-XX"), QStringLiteral("/nonexistent/acoustic"),
                       QStringLiteral("/nonexistent/lm.bin"), QStringLiteral("/nonexistent/dict")};
    auto stream = SpeechStream::start(
        broken, {}, [&](const SpeechResult& result) { heard.add(result); },
        [&](const std::optional<Failure>& failure) { heard.end(failure); });
    ASSERT_TRUE(testsupport::runUntil([&] { return heard.ended(); }, realWork));
    ASSERT_TRUE(heard.failure().has_value());
    EXPECT_TRUE(heard.failure()->message.contains(QStringLiteral("xx-XX")));
}

TEST(SpeechStreamTest, AStalledDecoderDropsTheOldestAudioButKeepsTheClock) {
    Heard heard;
    SpeechStream::Options options;
    options.backlog = std::chrono::duration<double>(5.0);
    // The first result holds the decoder until the test has appended far
    // more audio than the backlog allows.
    StalledStream stalled(heard, options);
    SpeechStream* stream = stalled.stream.get();
    const AudioBuffer speech = spokenAudio(sentence);
    stream->append(speech);
    ASSERT_TRUE(testsupport::runUntil([&] { return stalled.stalled.load(); }, realWork));
    for (int i = 0; i < 30; ++i) {
        stream->append(quietAudio(1.0));
    }
    stream->append(speech);
    stream->endAudio();
    EXPECT_GT(stream->dropped().count(), 20.0);
    stalled.let();

    ASSERT_TRUE(testsupport::runUntil([&] { return heard.ended(); }, realWork));
    const auto finals = heard.finals();
    ASSERT_FALSE(finals.isEmpty());
    // The second saying still carries its true time on the stream's clock.
    EXPECT_GE(finals.last().words.first().start, 30.0 + speech.duration() - 0.5);
}

TEST(SpeechStreamTest, NothingIsReportedAfterCancel) {
    Heard heard;
    auto stream = heard.start();
    feed(*stream, spokenAudio(sentence));
    stream->cancel();
    const int seen = heard.results().size();
    stream->endAudio();
    stream.reset();
    EXPECT_EQ(heard.results().size(), seen);
    EXPECT_FALSE(heard.ended());
}

TEST(SpeechStreamTest, HintedWordsJoinTheLanguageModel) {
    Heard heard;
    SpeechStream::Options options;
    options.hints = {QStringLiteral("meeting"), QStringLiteral("joining"), QStringLiteral("Today"),
                     QStringLiteral("qqzzxv")};
    auto stream = heard.start(options);
    feed(*stream, spokenAudio(sentence));
    stream->endAudio();
    ASSERT_TRUE(testsupport::runUntil([&] { return heard.ended(); }, realWork));
    const auto finals = heard.finals();
    ASSERT_FALSE(finals.isEmpty());
    QStringList words;
    for (const auto& final : finals) {
        for (const auto& word : final.words) {
            words.append(word.text);
        }
    }
    EXPECT_FALSE(words.contains(QStringLiteral("qqzzxv")));
    EXPECT_TRUE(words.contains(QStringLiteral("joining")) || words.contains(QStringLiteral("meeting")))
        << words.join(u' ').toStdString();
}

TEST(SpeechStreamTest, AStreamOnAReusedDecoderCountsWordTimesFromItsOwnStart) {
    // The first stream hands its decoder back to the pool; the second, fed
    // the same speech, takes it over and must time words as the first did.
    const AudioBuffer speech = spokenAudio(sentence);
    double firstEnd = 0;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Heard heard;
        {
            auto stream = heard.start();
            feed(*stream, speech);
            stream->endAudio();
            ASSERT_TRUE(testsupport::runUntil([&] { return heard.ended(); }, realWork));
        }
        const auto finals = heard.finals();
        ASSERT_FALSE(finals.isEmpty());
        ASSERT_FALSE(finals.last().words.isEmpty());
        const double lastEnd = finals.last().words.last().end;
        EXPECT_LE(lastEnd, speech.duration() + 0.05);
        if (round == 0) {
            firstEnd = lastEnd;
        } else {
            EXPECT_NEAR(lastEnd, firstEnd, 0.05);
        }
    }
}

TEST(SpeechStreamTest, EveryUtteranceOfAStreamIsTimedWhereItWasSpoken) {
    // Two sayings apart, heard as two utterances; each word must lie where
    // its saying was played, on a fresh decoder and on one from the pool.
    const AudioBuffer first = spokenAudio(sentence);
    const AudioBuffer second = spokenAudio(QStringLiteral("Please send me the numbers before Friday"));
    const double firstAt = 1.0;
    const double secondAt = firstAt + first.duration() + 2.0;
    const AudioBuffer audio = joined({quietAudio(firstAt), first, quietAudio(2.0), second, quietAudio(1.5)});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Heard heard;
        {
            auto stream = heard.start();
            feed(*stream, audio);
            stream->endAudio();
            ASSERT_TRUE(testsupport::runUntil([&] { return heard.ended(); }, realWork));
        }
        const auto finals = heard.finals();
        ASSERT_EQ(finals.size(), 2);
        const struct {
            double from;
            double to;
        } played[] = {{firstAt, firstAt + first.duration()}, {secondAt, secondAt + second.duration()}};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            ASSERT_FALSE(finals.at(i).words.isEmpty());
            for (const SpeechWord& word : finals.at(i).words) {
                EXPECT_GE(word.start, played[i].from - 0.3) << word.text.toStdString();
                EXPECT_LE(word.end, played[i].to + 0.3) << word.text.toStdString();
                EXPECT_GT(word.end, word.start) << word.text.toStdString();
            }
            EXPECT_LE(finals.at(i).start, finals.at(i).words.first().start);
        }
    }
}

TEST(SpeechStreamTest, AReplacedStreamGivesBackWhatItHadNotDecodedForTheNextToHear) {
    // The first result holds the decoder while the rest of the audio comes
    // in, as on a busy computer; the stream is then replaced.
    const AudioBuffer first = spokenAudio(sentence);
    const AudioBuffer second = spokenAudio(QStringLiteral("Please send me the numbers before Friday"));
    const AudioBuffer later = joined({quietAudio(2.0), second, quietAudio(1.5)});
    const auto replaced = [&](double carry) {
        SpeechStream::Options options;
        options.carry = std::chrono::duration<double>(carry);
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> stalled = false;
        auto stream = SpeechStream::start(*SpeechModels::find(QStringLiteral("en-US")), options,
                                          [&](const SpeechResult&) {
                                              if (!stalled.exchange(true)) {
                                                  released.wait();
                                              }
                                          },
                                          {});
        feed(*stream, joined({quietAudio(1.0), first}));
        EXPECT_TRUE(testsupport::runUntil([&] { return stalled.load(); }, realWork));
        feed(*stream, later);
        const AudioBuffer undecoded = stream->takeUndecoded();
        release.set_value();
        stream->cancel();
        return std::pair{undecoded, stream->dropped().count()};
    };

    const auto [undecoded, dropped] = replaced(20.0);
    // All that came after the stall, and less than all there was.
    EXPECT_GE(undecoded.duration(), later.duration());
    EXPECT_LT(undecoded.duration(), 1.0 + first.duration() + later.duration());
    EXPECT_EQ(dropped, 0.0);

    // The next stream hears it, timed from the start of what it was given.
    Heard heard;
    auto next = heard.start();
    feed(*next, undecoded);
    next->endAudio();
    ASSERT_TRUE(testsupport::runUntil([&] { return heard.ended(); }, realWork));
    const auto finals = heard.finals();
    ASSERT_FALSE(finals.isEmpty());
    const double secondAt = undecoded.duration() - 1.5 - second.duration();
    ASSERT_FALSE(finals.last().words.isEmpty());
    for (const SpeechWord& word : finals.last().words) {
        EXPECT_GE(word.start, secondAt - 0.3) << word.text.toStdString();
        EXPECT_LE(word.end, secondAt + second.duration() + 0.3) << word.text.toStdString();
    }

    // Beyond the carry, the newest audio is given back and the rest dropped.
    const auto [newest, droppedBeyond] = replaced(1.0);
    EXPECT_NEAR(newest.duration(), 1.0, 1.0 / SpeechStream::sampleRate);
    EXPECT_GE(droppedBeyond, later.duration() - 1.0);
    const QList<std::int16_t> tail = later.toInt16();
    EXPECT_EQ(newest.toInt16(), tail.mid(tail.size() - newest.toInt16().size()));
}

TEST(SpeechStreamTest, SilenceIsSkippedAndTheSpeechAfterItHeardWholeWhereItWasSaid) {
    // Number words after a long silence and before another, decoded whole
    // and with the silence skipped: skipped, the first word is still heard
    // from its start, every word lies where it was said, and the utterance
    // still ends by itself after the saying.
    const QString counted = QStringLiteral("one two three four five six");
    const AudioBuffer speech = spokenAudio(counted);
    const double saidAt = 8.0;
    const AudioBuffer audio = joined({quietAudio(saidAt), speech, quietAudio(6.0)});
    // A stream that knows nothing of the sound may mishear the first word it
    // hears: the runs are later streams of the source whose first stream
    // heard the saying, and start from what the streams before them learnt
    // of its sound.
    const auto sound = std::make_shared<HeardSound>();
    heardToTheEnd(sound, speech);
    for (const bool skipSilence : {false, true}) {
        SCOPED_TRACE(skipSilence);
        Heard heard;
        SpeechStream::Options options;
        options.skipSilence = skipSilence;
        options.sound = sound;
        auto stream = heard.start(options);
        feed(*stream, audio);
        ASSERT_TRUE(testsupport::runUntil([&] { return !heard.finals().isEmpty(); }, realWork));
        stream->endAudio();
        ASSERT_TRUE(testsupport::runUntil([&] { return heard.ended(); }, realWork));
        QStringList words;
        for (const auto& final : heard.finals()) {
            for (const SpeechWord& word : final.words) {
                words.append(word.text);
                EXPECT_GE(word.start, saidAt - 0.3) << word.text.toStdString();
                EXPECT_LE(word.end, saidAt + speech.duration() + 0.3) << word.text.toStdString();
            }
        }
        EXPECT_EQ(words.join(u' ').toStdString(), counted.toStdString());
        if (skipSilence) {
            // All but the lead-in before the saying, and most of the quiet after it.
            EXPECT_GE(stream->skipped().count(), saidAt - 0.3 + 4.0);
            EXPECT_LE(stream->skipped().count(), saidAt + 6.0);
        } else {
            EXPECT_EQ(stream->skipped().count(), 0.0);
        }
    }
}

TEST(SpeechStreamTest, ASilenceSkippedGivesBackOnlyTheLeadInKeptForTheNextSound) {
    Heard heard;
    auto stream = heard.start();
    feed(*stream, quietAudio(2.0));
    ASSERT_TRUE(testsupport::runUntil([&] { return stream->skipped().count() >= 1.7 - 1e-9; }, realWork));
    const AudioBuffer undecoded = stream->takeUndecoded();
    EXPECT_NEAR(undecoded.duration(), 0.3, 1.0 / SpeechStream::sampleRate);
    EXPECT_EQ(undecoded.toInt16(), quietAudio(0.3).toInt16());
    EXPECT_TRUE(heard.results().isEmpty());
}

TEST(SpeechStreamTest, AFaintHissGoesToTheDecoderAndGivesNoWords) {
    // A room's hiss 50 dB below full scale is sound to the gate, and no
    // words to the decoder.
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 0.00316f);
    QList<float> samples(8 * 16000);
    for (float& sample : samples) {
        sample = noise(random);
    }
    Heard heard;
    auto stream = heard.start();
    feed(*stream, AudioBuffer(16000, 1, samples));
    stream->endAudio();
    ASSERT_TRUE(testsupport::runUntil([&] { return heard.ended(); }, realWork));
    EXPECT_EQ(stream->skipped().count(), 0.0);
    EXPECT_TRUE(heard.results().isEmpty()) << heard.results().first().text().toStdString();
}

namespace {

// The words of a text in lower case, without marks.
QStringList plainWords(const QString& text) {
    return text.toLower().split(QRegularExpression(QStringLiteral("[^a-z']+")), Qt::SkipEmptyParts);
}

// How many words were heard wrong, left out or added: the edit distance
// between the words said and the words heard.
qsizetype wordErrors(const QStringList& said, const QStringList& heard) {
    QList<qsizetype> row(heard.size() + 1);
    for (qsizetype j = 0; j <= heard.size(); ++j) {
        row[j] = j;
    }
    for (qsizetype i = 1; i <= said.size(); ++i) {
        QList<qsizetype> next(heard.size() + 1);
        next[0] = i;
        for (qsizetype j = 1; j <= heard.size(); ++j) {
            const qsizetype swapped = row[j - 1] + (said[i - 1] == heard[j - 1] ? 0 : 1);
            next[j] = std::min({row[j] + 1, next[j - 1] + 1, swapped});
        }
        row = std::move(next);
    }
    return row.back();
}

// Decodes the audio in pieces of 0.1 s, an utterance ending where the
// voice pauses, as a stream does, and answers the words heard, each timed
// from its utterance's start.
QList<SpeechWord> decodeWords(SphinxDecoder& decoder, const AudioBuffer& audio) {
    const QList<std::int16_t> samples = audio.toInt16();
    QList<SpeechWord> heard;
    const auto finish = [&] {
        decoder.endUtterance();
        heard += decoder.words();
    };
    decoder.startUtterance();
    bool speaking = false;
    constexpr qsizetype piece = 1600;
    for (qsizetype at = 0; at < samples.size(); at += piece) {
        decoder.process(samples.constData() + at, size_t(std::min(piece, samples.size() - at)));
        if (speaking && !decoder.inSpeech()) {
            finish();
            decoder.startUtterance();
        }
        speaking = decoder.inSpeech();
    }
    finish();
    return heard;
}

// The words heard, in lower case.
QStringList decodeAll(SphinxDecoder& decoder, const AudioBuffer& audio) {
    QStringList heard;
    for (const SpeechWord& word : decodeWords(decoder, audio)) {
        heard.append(word.text.toLower());
    }
    return heard;
}

// The words with their times and confidences, one a line.
std::string described(const QList<SpeechWord>& words) {
    std::string lines;
    for (const SpeechWord& word : words) {
        lines += QStringLiteral("%1 %2-%3 s (%4)\n")
                     .arg(word.text, QString::number(word.start), QString::number(word.end),
                          QString::number(word.confidence))
                     .toStdString();
    }
    return lines;
}

std::string described(const QList<SpeechResult>& results) {
    std::string lines;
    for (const SpeechResult& result : results) {
        lines +=
            QStringLiteral("%1 %2-%3 s:\n")
                .arg(result.final ? "final" : "partial", QString::number(result.start), QString::number(result.end))
                .toStdString() +
            described(result.words);
    }
    return lines;
}

// The same words at the same times. Their confidences may differ in the
// last digits: the decoder's choice of Gaussians starts each utterance from
// the shortlist of the last frame it scored, which nothing in its interface
// resets.
bool sameWords(const QList<SpeechWord>& one, const QList<SpeechWord>& other) {
    return std::equal(one.begin(), one.end(), other.begin(), other.end(), [](const SpeechWord& a, const SpeechWord& b) {
        return a.text == b.text && a.start == b.start && a.end == b.end && std::abs(a.confidence - b.confidence) < 1e-3;
    });
}

bool sameResults(const QList<SpeechResult>& one, const QList<SpeechResult>& other) {
    return std::equal(
        one.begin(), one.end(), other.begin(), other.end(), [](const SpeechResult& a, const SpeechResult& b) {
            return a.final == b.final && a.start == b.start && a.end == b.end && sameWords(a.words, b.words);
        });
}

// Three decoders of the model taken at once: the pool keeps at most two
// idle ones, so the last was loaded afresh and the pool is left empty.
std::vector<std::unique_ptr<SphinxDecoder>> takeThree(const SpeechModel& model) {
    std::vector<std::unique_ptr<SphinxDecoder>> taken;
    for (int n = 0; n < 3; ++n) {
        auto decoder = SphinxDecoder::acquire(model);
        if (!decoder) {
            ADD_FAILURE() << decoder.error().message.toStdString();
            break;
        }
        taken.push_back(std::move(decoder).value());
    }
    return taken;
}

void giveBack(std::vector<std::unique_ptr<SphinxDecoder>>& taken) {
    for (auto& decoder : taken) {
        SphinxDecoder::release(std::move(decoder));
    }
}

}  // namespace

// A decoder just loaded hears its first reading about as well as it hears
// the same reading again once it knows the sound: it learns how the input
// colours speech as the sound comes, not only once its first utterance has
// ended.
TEST(SphinxDecoderTest, AFreshDecoderHearsItsFirstReadingAsWellAsItsNext) {
    const QString text = QStringLiteral(
        "One two three four five six seven eight nine ten eleven twelve thirteen fourteen. Fifteen sixteen "
        "seventeen eighteen nineteen twenty thirty forty fifty sixty seventy eighty ninety hundred. Finally we will "
        "answer your questions and agree on the next steps before the end of the meeting.");
    const QStringList said = plainWords(text);
    const AudioBuffer audio = joined({quietAudio(0.5), spokenAudio(text), quietAudio(1.0)});
    const SpeechModel model = *SpeechModels::find(QStringLiteral("en-US"));
    std::vector<std::unique_ptr<SphinxDecoder>> taken = takeThree(model);
    ASSERT_EQ(taken.size(), 3);
    SphinxDecoder& fresh = *taken.back();
    const QStringList first = decodeAll(fresh, audio);
    const QStringList again = decodeAll(fresh, audio);
    const double firstErrors = double(wordErrors(said, first)) / double(said.size());
    const double laterErrors = double(wordErrors(said, again)) / double(said.size());
    std::cout << "word errors: " << int(firstErrors * 100) << " % the first time, " << int(laterErrors * 100)
              << " % the second\n";
    EXPECT_LE(firstErrors, laterErrors + 0.1)
        << "heard first: " << first.join(u' ').toStdString() << "\nheard again: " << again.join(u' ').toStdString();
    EXPECT_LT(firstErrors, 0.55) << first.join(u' ').toStdString();
    giveBack(taken);
}

// A decoder given back to the pool and taken again hears a reading as a
// freshly loaded one does, the same words at the same times, whatever it
// heard before: nothing of the last user's sound, words or times is left.
TEST(SphinxDecoderTest, ADecoderGivenBackHearsAsAFreshOneWhateverItHeardBefore) {
    const AudioBuffer reading = joined({quietAudio(0.5), spokenAudio(sentence), quietAudio(1.0)});
    const AudioBuffer saying = spokenAudio(QStringLiteral("Please send me the numbers before Friday"));
    const struct {
        const char* heard;
        AudioBuffer audio;
    } befores[] = {
        {"the far side of a call in another voice",
         joined({spokenAudio(QStringLiteral("We will put the rollout behind a feature flag"),
                             QStringLiteral("en-gb-x-rp")),
                 quietAudio(1.0)})},
        {"the first words of a saying, cut short",
         AudioBuffer(16000, 1, saying.samples().mid(0, qsizetype(0.4 * 16000)))},
    };
    const SpeechModel model = *SpeechModels::find(QStringLiteral("en-US"));
    std::vector<std::unique_ptr<SphinxDecoder>> taken = takeThree(model);
    ASSERT_EQ(taken.size(), 3);
    const QList<SpeechWord> fresh = decodeWords(*taken.back(), reading);
    ASSERT_FALSE(fresh.isEmpty());
    for (const auto& before : befores) {
        SCOPED_TRACE(before.heard);
        decodeWords(*taken.front(), before.audio);
        SphinxDecoder* given = taken.front().get();
        SphinxDecoder::release(std::move(taken.front()));
        auto again = SphinxDecoder::acquire(model);
        ASSERT_TRUE(again);
        taken.front() = std::move(again).value();
        ASSERT_EQ(taken.front().get(), given) << "the pool gave another decoder";
        const QList<SpeechWord> reused = decodeWords(*taken.front(), reading);
        EXPECT_TRUE(sameWords(reused, fresh)) << "heard fresh:\n"
                                              << described(fresh) << "heard again:\n"
                                              << described(reused);
    }
    giveBack(taken);
}

TEST(SpeechStreamTest, AStreamTakesOverWhatTheLastStreamOfItsSourceLearntAndNothingOfAnother) {
    // The microphone's streams follow one another, with a stream of the
    // call's far side between them on a decoder of the same pool; the
    // microphone's next stream hears exactly as it does when nothing came
    // between.
    const AudioBuffer first = joined({quietAudio(0.5), spokenAudio(sentence), quietAudio(1.0)});
    const AudioBuffer next = joined(
        {quietAudio(0.5), spokenAudio(QStringLiteral("Please send me the numbers before Friday")), quietAudio(1.0)});
    const AudioBuffer farSide = joined(
        {quietAudio(0.5),
         spokenAudio(QStringLiteral("We will put the rollout behind a feature flag"), QStringLiteral("en-gb-x-rp")),
         quietAudio(1.0)});
    const auto microphone = std::make_shared<HeardSound>();
    heardToTheEnd(microphone, first);
    EXPECT_GT(microphone->learnt().frames, 0) << "the stream learnt nothing of its sound";
    const HeardSound::Learnt learnt = microphone->learnt();
    heardToTheEnd(std::make_shared<HeardSound>(), farSide);
    EXPECT_EQ(microphone->learnt(), learnt) << "another source's stream changed what the microphone's learnt";
    const QList<SpeechResult> afterTheFarSide = heardToTheEnd(microphone, next);

    const auto alone = std::make_shared<HeardSound>();
    heardToTheEnd(alone, first);
    EXPECT_EQ(alone->learnt(), learnt);
    const QList<SpeechResult> nothingBetween = heardToTheEnd(alone, next);
    ASSERT_FALSE(nothingBetween.isEmpty());
    EXPECT_TRUE(sameResults(afterTheFarSide, nothingBetween)) << "after the far side:\n"
                                                              << described(afterTheFarSide) << "with nothing between:\n"
                                                              << described(nothingBetween);
}

TEST(SpeechStreamTest, TheBacklogIsTheAudioNotYetHeardThroughAndEndsAfterItsResults) {
    Heard heard;
    StalledStream stalled(heard, {});
    SpeechStream* stream = stalled.stream.get();
    EXPECT_EQ(stream->backlog().count(), 0.0) << "nothing appended";
    const AudioBuffer speech = spokenAudio(sentence);
    stream->append(speech);
    ASSERT_TRUE(testsupport::runUntil([&] { return stalled.stalled.load(); }, realWork));
    // Held in its first result: that piece is not heard through yet.
    const double held = stream->backlog().count();
    EXPECT_GT(held, 0.0);
    EXPECT_LT(held, speech.duration());
    stream->append(quietAudio(2.0));
    EXPECT_NEAR(stream->backlog().count(), held + 2.0, 1e-6);
    stalled.let();

    ASSERT_TRUE(testsupport::runUntil([&] { return stream->backlog().count() == 0.0; }, realWork));
    // Through with it: every word of the speech is out, the pause ended it.
    ASSERT_FALSE(heard.finals().isEmpty());
    EXPECT_GE(heard.finals().last().words.size(), 3);
    stream->endAudio();
    ASSERT_TRUE(testsupport::runUntil([&] { return heard.ended(); }, realWork));
    EXPECT_EQ(stream->backlog().count(), 0.0);
}
