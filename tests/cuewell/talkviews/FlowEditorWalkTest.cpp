// The talk made in the real program as a new user makes it: the slides
// dragged from a file window onto the prompter, the flow written by the
// user's AI (a local fake of Claude's API), "See and edit it" opening the
// window "Your talk", a line typed into, a rehearsal read out loud into the
// microphone by espeak-ng and followed by the on-device recogniser, the
// preview and then "Full screen", which hands the talk to the prompter with
// the slides on the external display. The program runs on an X server with
// two monitors under openbox and draws with OpenGL; every click and key is
// played through XTest, and every step is looked at in a picture of the
// whole screen taken from the X server.

#include "DeckFiles.h"
#include "ProgramWalk.h"
#include "SlidePdf.h"
#include "fakes/SpokenAudio.h"
#include "support/OwnSoundServer.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using walk::AccessibleNode;
using walk::Expected;

const QString button = QStringLiteral("push button");
const QString label = QStringLiteral("label");
const QString buttonMenu = QStringLiteral("button menu");

// The monitors of the test's X server (see OwnDisplay).
const QRect ownScreen(0, 0, 1920, 1080);
const QRect externalScreen(1920, 0, 1280, 720);

// Each slide's grey box, in points of an 800 × 450 page.
const QList<QRectF> slideBoxes = {QRectF(60, 180, 300, 200), QRectF(440, 180, 300, 200), QRectF(250, 180, 300, 200)};
const QStringList slideTitles = {QStringLiteral("Our plan"), QStringLiteral("The numbers"),
                                 QStringLiteral("What comes next")};

// The flow the fake AI writes: one line a slide. Spoken, the lines are
// told apart by their words.
const QStringList lines = {QStringLiteral("Good evening everyone, this is our plan for the spring."),
                           QStringLiteral("First the numbers, which went up every single month."),
                           QStringLiteral("And then what we do next, starting on Monday morning.")};

bool greyAt(const QImage& picture, QPoint at) {
    const QColor colour = picture.pixelColor(at);
    return std::abs(colour.red() - colour.blue()) < 12 && colour.red() > 60 && colour.red() < 200;
}

class FlowEditorWalk : public walk::ProgramWalk {
protected:
    void SetUp() override {
        ProgramWalk::SetUp();
        answer = [this](const fakes::FakeSSEServer::Request& request) { return flowAnswer(request); };
    }
    void TearDown() override {
        if (source.state() != QProcess::NotRunning) {
            source.terminate();
            source.waitForFinished();
        }
        ProgramWalk::TearDown();
    }

    // The flow for the question that asks for the lines, "Ready." for any
    // other.
    fakes::FakeSSEServer::Reply flowAnswer(const fakes::FakeSSEServer::Request& request) {
        const QJsonArray messages = request.json().value(QStringLiteral("messages")).toArray();
        const QString asked = QString::fromUtf8(QJsonDocument(messages).toJson(QJsonDocument::Compact));
        if (!asked.contains(QStringLiteral("Now the lines for slides 1 to 3."))) {
            return {200, "text/event-stream", fakes::anthropicStream({QStringLiteral("Ready.")})};
        }
        ++flowsAsked;
        return {200, "text/event-stream",
                fakes::anthropicStream(
                    {QStringLiteral("{\"slide\":1,\"show\":[1],\"say\":\"%1\",\"enter\":\"fade\"}\n").arg(lines[0]),
                     QStringLiteral("{\"slide\":2,\"show\":[1],\"how\":\"rise\",\"say\":\"%1\",\"enter\":\"push\"}\n")
                         .arg(lines[1]),
                     QStringLiteral("{\"slide\":3,\"say\":\"%1\",\"enter\":\"push\"}\n").arg(lines[2])})};
    }

    // The talk's deck as a user has it: the presentation and its PDF.
    QStringList deckFiles() {
        QList<deckfiles::Slide> slides;
        QList<slidepdf::Page> pages;
        for (int slide = 0; slide < 3; ++slide) {
            slides.append({{{slideTitles[slide], QRectF(0.05, 0.1, 0.9, 0.15)}}});
            pages.append({{800, 450}, {{slideTitles[slide], {60, 110}, 40}}, {slideBoxes[slide]}});
        }
        const QString pptx = deckfiles::pptx(files.path(), QStringLiteral("Plan.pptx"), slides);
        const QString pdf = files.filePath(QStringLiteral("Plan.pdf"));
        EXPECT_FALSE(pptx.isEmpty());
        EXPECT_TRUE(slidepdf::write(pdf, pages));
        return {pptx, pdf};
    }

    // A file window holding the files, at a place of the computer's own
    // screen; where it shows.
    QRect showFiles(const QStringList& paths, QPoint at) {
        const QRect place = desktop.showFiles(source, QStringLiteral(TAVRO_DRAG_SOURCE), paths, at);
        EXPECT_FALSE(place.isEmpty()) << "the file window never showed";
        return place;
    }

    // The showing field of a line that holds the text.
    std::optional<AccessibleNode> lineField(const QList<AccessibleNode>& nodes, const QString& text) const {
        for (const AccessibleNode& node : nodes) {
            if (node.showing && node.role == QStringLiteral("text") && node.text == text) {
                return node;
            }
        }
        return std::nullopt;
    }
    // The showing texts of the flow's lines, in the window's order.
    QStringList lineTexts(const QList<AccessibleNode>& nodes) const {
        QStringList texts;
        for (const AccessibleNode& node : nodes) {
            if (node.showing && node.role == QStringLiteral("text") &&
                node.name == QStringLiteral("What you say here")) {
                texts.append(node.text);
            }
        }
        return texts;
    }

    // The talk as the program keeps it ("talk.json" in the prompter's home,
    // the program's folder of the user's data).
    QString keptTalk() const {
        QDirIterator found(qEnvironmentVariable("XDG_DATA_HOME"), {QStringLiteral("talk.json")},
                           QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        if (!found.hasNext()) {
            return {};
        }
        QFile file(found.next());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir files;
    QProcess source;
    int flowsAsked = 0;
};

}  // namespace

TEST_F(FlowEditorWalk, TheSlidesBecomeATalkThatIsEditedRehearsedAndShownOnTheExternalDisplay) {
    OwnSoundServer sound;
    ASSERT_TRUE(sound.started()) << "pulseaudio did not start";
    // The room: what is played there reaches the microphone.
    ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-null-sink", "sink_name=talk_room"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-sink", "talk_room"}));
    ASSERT_TRUE(
        OwnSoundServer::pactl({"load-module", "module-remap-source", "master=talk_room.monitor",
                               "source_name=talk_microphone", "source_properties=device.description=Microphone"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-source", "talk_microphone"}));
    ASSERT_TRUE(sound.keepRendering(QStringLiteral("talk_room")));

    home.emplace();
    linkedHome();
    start();
    see(QStringLiteral("prompter"), {{button, QStringLiteral("Presentation")}});
    click(button, QStringLiteral("Presentation"));
    const QString dropHere = QStringLiteral("Drop your slides here");
    see(QStringLiteral("presentation"), {},
        [&](const QList<AccessibleNode>& nodes) { return walk::findField(nodes, dropHere).has_value(); });

    // The presentation and its PDF, dragged together from a file window and
    // dropped on the script.
    const QRect filesPlace = showFiles(deckFiles(), QPoint(40, ownScreen.height() - 200));
    const auto script = walk::findField(tree(), dropHere);
    ASSERT_TRUE(script);
    see(QStringLiteral("files"), {{button, QStringLiteral("Presentation")}});
    ASSERT_TRUE(desktop.drag(filesPlace.center(), script->extents.center())) << "no drag began";
    // The deck card offers the flow, and the deck's chip stands among the
    // prompter's files.
    see(QStringLiteral("deck-read"),
        {{button, QStringLiteral("Make the flow")}, {label, QStringLiteral("Plan · 3 slides")}});
    source.terminate();
    source.waitForFinished();

    click(button, QStringLiteral("Make the flow"));
    see(QStringLiteral("flow-written"), {{button, QStringLiteral("See and edit it")}});
    EXPECT_EQ(flowsAsked, 1);

    // "See and edit it" opens the editor with no line taking the keyboard:
    // what is typed at once goes into no line.
    click(button, QStringLiteral("See and edit it"));
    const QString title = QStringLiteral("Your talk");
    see(QStringLiteral("editor"), {{button, QStringLiteral("Read it out loud")}, {button, QStringLiteral("Preview")}},
        [&](const QList<AccessibleNode>& nodes) { return lineTexts(nodes) == lines; });
    const QRect editor = desktop.windowPlace(title);
    ASSERT_FALSE(editor.isEmpty());
    EXPECT_TRUE(ownScreen.contains(editor)) << "the editor opens on the computer's own screen";
    desktop.type(QStringLiteral("zz"));
    testsupport::drainEvents();
    see(QStringLiteral("editor-untouched"), {},
        [&](const QList<AccessibleNode>& nodes) { return lineTexts(nodes) == lines; });

    // A click in the second line's field puts the cursor there and makes it
    // the current line; what is typed goes into it, and the talk keeps it.
    const auto second = lineField(tree(), lines[1]);
    ASSERT_TRUE(second);
    desktop.click(second->extents.topLeft() + QPoint(8, 8));
    desktop.key(QStringLiteral("End"));
    const QString added = QStringLiteral(" Twice.");
    desktop.type(added);
    QStringList edited = lines;
    edited[1] += added;
    see(QStringLiteral("line-typed"), {{button, QStringLiteral("Read from here")}},
        [&](const QList<AccessibleNode>& nodes) {
            const auto field = lineField(nodes, edited[1]);
            const auto here = walk::findShowing(nodes, button, QStringLiteral("Read from here"));
            // The current line's controls lie under its text.
            return field && here && here->extents.top() >= field->extents.bottom() &&
                   here->extents.top() - field->extents.bottom() < 80;
        });
    EXPECT_SOON([&] { return keptTalk().contains(edited[1]); }) << "talk.json holds " << qPrintable(keptTalk());

    // From the keyboard: Tab goes on from the line's text past its piece to
    // "+ Bring in", whose menu Space opens with the slide's other piece
    // named, and Escape closes; the line stays the current one.
    desktop.key(QStringLiteral("Tab"));
    desktop.key(QStringLiteral("Tab"));
    desktop.key(QStringLiteral("space"));
    const auto menuShows = [](const QList<AccessibleNode>& nodes) {
        for (const AccessibleNode& node : nodes) {
            if (node.showing && node.role == QStringLiteral("menu item") && !node.name.isEmpty()) {
                return true;
            }
        }
        return false;
    };
    see(QStringLiteral("bring-in-from-the-keyboard"), {{buttonMenu, QStringLiteral("Bring in a piece with this line")}},
        menuShows);
    desktop.key(QStringLiteral("Escape"));
    see(QStringLiteral("bring-in-closed-on-escape"), {{button, QStringLiteral("Read from here")}},
        [&](const QList<AccessibleNode>& nodes) {
            const auto field = lineField(nodes, edited[1]);
            const auto here = walk::findShowing(nodes, button, QStringLiteral("Read from here"));
            return !menuShows(nodes) && field && here && here->extents.top() >= field->extents.bottom() &&
                   here->extents.top() - field->extents.bottom() < 80;
        });

    // Read out loud from the first line: the voice reads the first two
    // lines into the microphone and the current line follows it.
    const auto first = lineField(tree(), lines[0]);
    ASSERT_TRUE(first);
    desktop.click(first->extents.topLeft() + QPoint(8, 8));
    click(button, QStringLiteral("Read it out loud"));
    see(QStringLiteral("rehearsal"), {{button, QStringLiteral("Stop")}});
    {
        const testsupport::Speaker voice(testsupport::joined(
            {testsupport::spokenAudio(lines[0]), testsupport::quietAudio(0.6), testsupport::spokenAudio(lines[1])}));
        see(QStringLiteral("rehearsal-heard"), {{button, QStringLiteral("Stop")}},
            [&](const QList<AccessibleNode>& nodes) {
                const auto field = lineField(nodes, edited[1]);
                const auto here = walk::findShowing(nodes, button, QStringLiteral("Read from here"));
                return field && here && here->extents.top() >= field->extents.bottom();
            });
    }
    click(button, QStringLiteral("Stop"));
    see(QStringLiteral("rehearsal-stopped"), {{button, QStringLiteral("Read it out loud")}});

    click(button, QStringLiteral("Preview"));
    see(QStringLiteral("preview"), {{button, QStringLiteral("Pause")}});

    // Full screen: the editor closes and the talk starts in the prompter,
    // the slides on the external display.
    click(button, QStringLiteral("Full screen"));
    EXPECT_SOON([&] { return desktop.windowPlace(title).isEmpty(); }) << "the editor stays open";
    const auto slideAt = [](int slide) {
        const QRectF box = slideBoxes[slide];
        return externalScreen.topLeft() + QPoint(int(box.center().x() / 800 * externalScreen.width()),
                                                 int(box.center().y() / 450 * externalScreen.height()));
    };
    QImage stage;
    EXPECT_SOON([&] {
        stage = desktop.picture();
        return greyAt(stage, slideAt(0)) && !greyAt(stage, slideAt(1));
    });
    const QString kept = testsupport::artefactPath(
        QStringLiteral("walk/") + QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()),
        QStringLiteral("stage"));
    stage.save(kept);
    std::printf("walk: stage: %s\n", qPrintable(kept));
    EXPECT_TRUE(walk::drawnIn(stage, QRect(ownScreen.center().x() - 300, 0, 600, 200)))
        << "the prompter shows on the computer's own screen: " << qPrintable(kept);
}
