#pragma once

// A talk session whose deck a test hands in, a preview that records what it
// was asked, recognition the test feeds and a flow run opened over them.

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/onboarding/Permissions.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/talks/FlowRun.h"
#include "Cuewell/talks/TalkShow.h"
#include "Platform/defaults/Defaults.h"
#include "RecordingDesktop.h"
#include "cuewell/hearing/FakeRecognition.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/HandMadePdf.h"
#include <QFileInfo>
#include <QSemaphore>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>

namespace flowfixture {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// What the preview was asked to do.
class RecordingPreview final : public FlowPreview {
public:
    RecordingPreview(QStringList& calls, bool opens) : calls_(calls), opens_(opens) {}
    bool open(const QString& pdf) override {
        calls_.append(u"open "_s + QFileInfo(pdf).fileName());
        return opens_;
    }
    void load(const Deck& deck, const Flow& flow) override {
        calls_.append(u"load %1 slides, %2 lines"_s.arg(deck.slides.size()).arg(flow.beats.size()));
    }
    void go(int slide, const QSet<int>& seen, const Beat& beat, std::optional<Beat::Enter> enter) override {
        QList<int> pieces(seen.begin(), seen.end());
        std::sort(pieces.begin(), pieces.end());
        QStringList shown;
        for (const int piece : pieces) {
            shown.append(QString::number(piece));
        }
        calls_.append(
            u"go %1 seen [%2] %3 %4"_s.arg(slide).arg(shown.join(u','), beat.say, enter ? Flow::word(*enter) : u"-"_s));
    }

private:
    QStringList& calls_;
    bool opens_;
};

inline Beat beatLine(int slide, const QString& say, QList<int> show = {},
                     std::optional<Beat::Enter> enter = std::nullopt, std::optional<bool> big = std::nullopt) {
    return Beat{slide, std::move(show), std::nullopt, big, say, enter};
}

inline QString words(int count) {
    QStringList said;
    for (int word = 0; word < count; ++word) {
        said.append(u"word"_s);
    }
    return said.join(u' ');
}

// A deck of slides, each with pieces whose texts are given; a PDF path
// when `pdf` is set (the recording preview never reads it).
inline Deck deckOf(int slides, const QStringList& pieces = {u"Title"_s, u"Chart"_s, u"Note"_s, QString()}) {
    Deck deck;
    deck.name = u"Plan"_s;
    deck.files = {u"/nowhere/Plan.pptx"_s};
    deck.pdf = u"/nowhere/Plan.pdf"_s;
    for (int slide = 0; slide < slides; ++slide) {
        DeckSlide made;
        for (const QString& text : pieces) {
            made.pieces.append(DeckBlock{text, {0.1, 0.1, 0.5, 0.1}, std::nullopt});
        }
        deck.slides.append(made);
    }
    return deck;
}

// A talk session whose deck the test hands in, a recording preview, and the
// permissions of a computer whose look the test sets.
class FlowRunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        prompter.home = [this] { return QUrl::fromLocalFile(home.path() + u'/'); };
        prompter.setLanguages(u"en-US"_s, std::nullopt);
        TalkParts parts;
        parts.read = [this](const QStringList&) -> platform::Result<Deck, Deck::ReadTrouble> {
            if (holdReads) {
                readsLetGo.acquire();
            }
            return deck;
        };
        parts.adding = [](const Deck& deck, const QString&) { return deck; };
        show = std::make_unique<TalkShow>(prompter, parts, desktop);
        permissions.openSoundSettings = [this] {
            ++settingsOpened;
            return true;
        };
    }
    void TearDown() override {
        // A read still held goes on, so the talk's worker ends.
        readsLetGo.release(8);
        run.reset();
        show.reset();
        testsupport::drainEvents();
    }

    // The talk holds the deck and the flow of those lines.
    void talk(const QList<Beat>& beats, int slides = 3) {
        deck = deckOf(slides);
        ASSERT_TRUE(show->take({u"/nowhere/Plan.pptx"_s}));
        ASSERT_TRUE(testsupport::runUntil([this] { return !show->reading(); }));
        ASSERT_TRUE(show->hasDeck());
        show->use(Flow{beats}, TalkShow::Place::here);
    }
    void open(bool pdfOpens = true) {
        run = FlowRun::make(*show, std::make_unique<RecordingPreview>(preview, pdfOpens), permissions);
        ASSERT_TRUE(run);
        preview.clear();
        run->preparing = [this](Aloud& reader) {
            reader.ears = recognitions.source();
            reader.open = [](Aloud::Tap) { return Aloud::NoInput::microphone; };
            reader.watch = [](std::function<void()>) { return nullptr; };
        };
    }
    // Starts a rehearsal heard from the test's own source.
    void rehearse() {
        run->read([this](Aloud::Tap given) { tap = std::move(given); });
        ASSERT_TRUE(run->aloud());
        ASSERT_TRUE(tap);
    }
    // The reader hears the transcript with the voice sounding.
    void say(const QString& text) {
        tap(platform::AudioBuffer(16000, 1, QList<float>(1024, 0.1f)));
        testsupport::drainEvents();
        recognitions.last()->result(saying(text));
        testsupport::drainEvents();
    }
    // While set, a deck read waits on its worker until the test lets it go,
    // so the test sees the reading (a read this quick may end before the
    // talk even waits for it).
    std::atomic<bool> holdReads = false;
    QSemaphore readsLetGo;
    testsupport::FakeClock clock;
    QTemporaryDir folder;
    QTemporaryDir home;
    platform::Defaults defaults{folder.filePath(u"defaults.conf"_s)};
    Prompter prompter{defaults};
    RecordingDesktop desktop;
    platform::SoundServerState sound{true, {u"mic"_s}, {u"speakers.monitor"_s}};
    Permissions permissions{defaults, [] { return QStringList{u"en-US"_s}; },
                            [this](const QStringList&) {
                                PermissionFacts facts;
                                facts.sound = sound;
                                facts.soundSettings = true;
                                return facts;
                            }};
    int settingsOpened = 0;
    Deck deck;
    std::unique_ptr<TalkShow> show;
    FakeRecognitions recognitions;
    Aloud::Tap tap;
    QStringList preview;
    std::unique_ptr<FlowRun> run;
};

}  // namespace flowfixture
