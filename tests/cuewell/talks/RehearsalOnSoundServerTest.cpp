#include "Cuewell/onboarding/Permissions.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/talks/FlowRun.h"
#include "Cuewell/talks/TalkShow.h"
#include "Cuewell/talks/views/StagePreview.h"
#include "Platform/defaults/Defaults.h"
#include "RecordingDesktop.h"
#include "SlidePdf.h"
#include "cuewell/prompter/LoggedLines.h"
#include "fakes/SpokenAudio.h"
#include "support/EventLoop.h"
#include "support/OwnSoundServer.h"

#include <QTemporaryDir>

#include <memory>
#include <mutex>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every transcript the recogniser gives from now on, to tell on a failure
// what was heard; shared with the recognitions' handlers, which run on the
// recogniser's thread and may outlive the test.
struct HeardRehearsal {
    std::mutex lock;
    QStringList texts;
    QString joined() {
        std::lock_guard guard(lock);
        return texts.join(u" | "_s);
    }
};

Recognition::Source recordHeardRehearsal(Recognition::Source source, std::shared_ptr<HeardRehearsal> heard) {
    auto start = source.start;
    source.start = [start, heard](const Recognition::Request& request, Recognition::Handlers handlers) {
        handlers.onResult = [heard, onResult = std::move(handlers.onResult)](const platform::SpeechResult& result) {
            QStringList words;
            for (const platform::SpeechWord& word : result.words) {
                words.append(word.text);
            }
            {
                std::lock_guard guard(heard->lock);
                heard->texts.append(words.join(u' '));
            }
            onResult(result);
        };
        return start(request, std::move(handlers));
    };
    return source;
}

}  // namespace

// The whole way of a rehearsal: espeak-ng reads a three-line flow into the
// room, the microphone (a source of the room's sound) hears it, the
// on-device recogniser turns it into words, the reader follows the lines
// and the preview shows each line's slide.
TEST(RehearsalOnSoundServer, TheRealRecogniserMovesTheReaderAndThePreviewLineByLine) {
    OwnSoundServer server;
    ASSERT_TRUE(server.started()) << "pulseaudio did not start";
    ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-null-sink", "sink_name=tavro_room"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-sink", "tavro_room"}));
    // A microphone, not an output's monitor: the rehearsal asks for one.
    ASSERT_TRUE(OwnSoundServer::pactl(
        {"load-module", "module-remap-source", "master=tavro_room.monitor", "source_name=tavro_voice"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-source", "tavro_voice"}));
    ASSERT_TRUE(server.keepRendering(u"tavro_room"_s));

    QTemporaryDir folder;
    AppLog::useFile(folder.filePath(u"app.log"_s));
    platform::Defaults defaults(folder.filePath(u"defaults.conf"_s));
    Prompter prompter(defaults);
    prompter.setLanguages(u"en-US"_s, std::nullopt);
    prompter.home = [&folder] { return QUrl::fromLocalFile(folder.path() + u'/'); };

    // Three slides, one line each. Number words: the recogniser tells them
    // apart in espeak-ng's voice even on a busy machine.
    const QStringList lines{u"One two three four five six seven"_s, u"Eight nine ten eleven twelve thirteen"_s,
                            u"Fourteen fifteen sixteen seventeen eighteen nineteen"_s};
    const QString pdf = folder.filePath(u"Numbers.pdf"_s);
    QList<slidepdf::Page> pages;
    for (int page = 0; page < 3; ++page) {
        pages.append(slidepdf::Page{{800, 450}, {{u"Slide %1"_s.arg(page + 1), {60, 120}, 28}}, {}});
    }
    ASSERT_TRUE(slidepdf::write(pdf, pages));
    Deck deck;
    deck.name = u"Numbers"_s;
    deck.files = {pdf};
    deck.pdf = pdf;
    deck.slides = QList<DeckSlide>(3);
    TalkParts parts;
    parts.read = [deck](const QStringList&) -> platform::Result<Deck, Deck::ReadTrouble> { return deck; };
    RecordingDesktop desktop;
    TalkShow show(prompter, parts, desktop);
    ASSERT_TRUE(show.take({pdf}));
    ASSERT_TRUE(testsupport::runUntil([&] { return !show.reading(); }));
    Flow flow;
    for (int slide = 0; slide < 3; ++slide) {
        flow.beats.append(Beat{slide, {}, std::nullopt, std::nullopt, lines[slide], std::nullopt});
    }
    show.use(flow, TalkShow::Place::here);

    Permissions permissions(defaults, [] { return QStringList{u"en-US"_s}; });
    auto stage = std::make_unique<StagePreview>();
    StageModel& model = stage->model();
    const auto run = FlowRun::make(show, std::move(stage), permissions);
    ASSERT_TRUE(run);
    ASSERT_TRUE(run->hasDocument());
    const auto heard = std::make_shared<HeardRehearsal>();
    run->preparing = [heard](Aloud& reader) { reader.ears = recordHeardRehearsal(reader.ears, heard); };
    // The lines the reader moved the preview to, and the slides it showed.
    QList<int> at{run->at()};
    QList<int> slides{model.slide()};
    QObject::connect(run.get(), &FlowRun::atChanged, [&] { at.append(run->at()); });
    QObject::connect(&model, &StageModel::slideChanged, [&] { slides.append(model.slide()); });

    run->read();
    ASSERT_TRUE(testsupport::runUntil([&] { return run->aloud() || run->note(); }));
    ASSERT_TRUE(run->aloud()) << run->noteText().toStdString();
    {
        testsupport::Speaker reader(
            testsupport::joined({testsupport::spokenAudio(lines.join(u". "_s)), testsupport::quietAudio(1.5)}));
        // On a quiet machine the reader follows to the last line (or to the
        // end, which stops it); on a busy one the recogniser may lose words,
        // and take longer than the speech to decode what it heard.
        if (testsupport::runUntil([&] { return run->at() == 2 || !run->aloud(); }, testsupport::realWork)) {
            reader.stop();
        }
    }
    const std::string told =
        "lines " + QString::number(at.size()).toStdString() + ", heard " + heard->joined().toStdString();
    ASSERT_GE(at.size(), 2) << "the reader never left the first line; " << told;
    for (qsizetype step = 1; step < at.size(); ++step) {
        EXPECT_EQ(at[step], at[step - 1] + 1) << "line by line; " << told;
    }
    EXPECT_EQ(slides, at) << "the preview shows each line's slide; " << told;
    run->pause();
    const QStringList closing = promptertests::loggedLines(folder.filePath(u"app.log"_s), u"rehearsal over: "_s);
    ASSERT_EQ(closing.size(), 1);
    EXPECT_TRUE(closing.first().contains(u" of 19 words, "_s)) << closing.first().toStdString();
    EXPECT_EQ(promptertests::loggedLines(folder.filePath(u"app.log"_s), u"rehearsal: "_s),
              QStringList{u"rehearsal: 3 parts, en-US"_s});
    AppLog::flush();
    AppLog::useFile(QString());
}

// A sound server without any input, and then none at all: the reader says
// there is no microphone and still logs its figures.
TEST(RehearsalOnSoundServer, WithoutAnInputTheReaderFindsNoMicrophone) {
    QTemporaryDir folder;
    AppLog::useFile(folder.filePath(u"app.log"_s));
    const Flow flow{{Beat{0, {}, std::nullopt, std::nullopt, u"One two three four"_s, std::nullopt}}};
    const auto attempt = [&flow] {
        Aloud reader(flow, u"en-US"_s, [](std::optional<int>) {});
        return reader.start(0);
    };
    {
        OwnSoundServer server;
        ASSERT_TRUE(server.started()) << "pulseaudio did not start";
        EXPECT_EQ(attempt(), u"No microphone found."_s) << "a server with no input";
        server.kill();
        EXPECT_EQ(attempt(), u"No microphone found."_s) << "no server";
    }
    const QStringList closing = promptertests::loggedLines(folder.filePath(u"app.log"_s), u"rehearsal over: "_s);
    EXPECT_EQ(closing, QStringList(2, u"rehearsal over: 0 s, 0 of 4 words, 0 heard, 0 lines by the light, found again "
                                      u"0×, loudest -99 dB"_s));
    AppLog::flush();
    AppLog::useFile(QString());
}

// Another microphone chosen while the reader listens: it records again, from
// the new default input.
TEST(RehearsalOnSoundServer, AnotherMicrophoneChosenIsRecordedAgain) {
    OwnSoundServer server;
    ASSERT_TRUE(server.started()) << "pulseaudio did not start";
    ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-null-sink", "sink_name=tavro_room"}));
    ASSERT_TRUE(OwnSoundServer::pactl(
        {"load-module", "module-remap-source", "master=tavro_room.monitor", "source_name=tavro_voice"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-source", "tavro_voice"}));

    const Flow flow{{Beat{0, {}, std::nullopt, std::nullopt, u"One two three four"_s, std::nullopt}}};
    Aloud reader(flow, u"en-US"_s, [](std::optional<int>) {});
    int opened = 0;
    reader.open = [&opened](Aloud::Tap tap) {
        ++opened;
        return Aloud::openMicrophone(std::move(tap));
    };
    ASSERT_EQ(reader.start(0), std::nullopt);
    ASSERT_EQ(opened, 1);
    ASSERT_TRUE(OwnSoundServer::pactl(
        {"load-module", "module-remap-source", "master=tavro_room.monitor", "source_name=tavro_other"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-source", "tavro_other"}));
    EXPECT_TRUE(testsupport::runUntil([&] { return opened >= 2; }));
    reader.stop();
}
