// A new user's first run of the real program, walked as a user does it: the
// program starts on a desktop with a window manager (openbox) and a tray
// host, in a fresh home, with Claude's API served by a local fake; every
// step is clicked and typed with the mouse and the keyboard (XTest), and at
// every step what the user should see is checked on the screen: read over
// the accessibility bus, on the screen, and found drawn in a picture of the
// screen, which is kept beside the test program.

#include "ProgramWalk.h"
#include "support/Await.h"
#include "support/OwnSoundServer.h"
#include "support/XClipboard.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>

namespace {

using walk::AccessibleNode;

using walk::acceptedKey;
using walk::Expected;
using walk::refusedKey;

class Walk : public walk::ProgramWalk {};

TEST_F(Walk, AFirstRunGoesThroughTheSetupPageByPage) {
    home.emplace();
    start();
    const QString button = QStringLiteral("push button");
    const QString label = QStringLiteral("label");
    see(QStringLiteral("welcome"), {{label, QStringLiteral("Tavro")},
                                    {label, QStringLiteral("Listens to the call")},
                                    {label, QStringLiteral("Step 1 of 5 · Welcome")},
                                    {button, QStringLiteral("Get started")}});
    click(button, QStringLiteral("Get started"));

    see(QStringLiteral("connect"), {{label, QStringLiteral("Connect your AI")},
                                    {label, QStringLiteral("Claude")},
                                    {label, QStringLiteral("ChatGPT")},
                                    {label, QStringLiteral("Gemini")},
                                    {label, QStringLiteral("Step 2 of 5 · Your AI")}});
    click(label, QStringLiteral("Claude"));
    see(QStringLiteral("claude-open"), {{button, QStringLiteral("I have an API key instead")}});
    click(button, QStringLiteral("I have an API key instead"));
    // The key field is secret: screen readers learn neither its hint nor
    // what it holds, so it is the page's one field without a name.
    const QString keyField;
    see(QStringLiteral("key-steps"), {{button, QStringLiteral("Open Claude Console")}},
        [&](const QList<AccessibleNode>& nodes) { return walk::findField(nodes, keyField).has_value(); });

    // A key the provider refuses is not linked: the card says what happened
    // and shows no "Connected".
    clickField(keyField);
    desktop.type(refusedKey);
    desktop.key(QStringLiteral("Return"));
    const QString refusal = QStringLiteral("Claude refused this key. Copy it again, or make a new one.");
    see(QStringLiteral("key-refused"), {{label, refusal}}, [&](const QList<AccessibleNode>& nodes) {
        return !walk::findShowing(nodes, label, QStringLiteral("Connected"));
    });

    // A key it takes is linked, tested at once, and lets the setup go on.
    // The refused key stays in the field to be mended: the user selects it
    // and types over it.
    clickField(keyField);
    desktop.key(QStringLiteral("ctrl+a"));
    desktop.type(acceptedKey);
    desktop.key(QStringLiteral("Return"));
    see(QStringLiteral("key-accepted"),
        {{label, QStringLiteral("Connected")}, {label, QStringLiteral("Key saved in this computer's keyring")}},
        [&](const QList<AccessibleNode>& nodes) {
            const auto next = walk::findShowing(nodes, button, QStringLiteral("Continue"));
            return next && !walk::findShowing(nodes, label, refusal);
        });
    click(button, QStringLiteral("Continue"));

    see(QStringLiteral("permissions"),
        {{label, QStringLiteral("Let it hear the call")}, {label, QStringLiteral("Step 3 of 5 · Permissions")}});
    click(button, QStringLiteral("Continue"));
    see(QStringLiteral("languages"), {{label, QStringLiteral("Let's set it up for you")},
                                      {label, QStringLiteral("Step 4 of 5 · Languages")},
                                      {label, QStringLiteral("I mostly speak")},
                                      {label, QStringLiteral("Some of my calls are in")},
                                      {button, QStringLiteral("Just the one")}});
    click(button, QStringLiteral("Continue"));
    see(QStringLiteral("ready"), {{label, QStringLiteral("You're ready")},
                                  {label, QStringLiteral("Step 5 of 5 · Ready")},
                                  {button, QStringLiteral("Start")}});
    click(button, QStringLiteral("Start"));

    // The setup hands over to the introduction at the top of the screen:
    // the greeting writes itself, the question asks how to go on, and the
    // spoken greeting's words light up row by row.
    see(QStringLiteral("intro"), {{label, QStringLiteral("Let me show you around")},
                                  {button, QStringLiteral("Start with sound")},
                                  {button, QStringLiteral("Just read it")}});
    click(button, QStringLiteral("Start with sound"));
    see(QStringLiteral("intro-reading"), {{label, QStringLiteral("Hi,")}, {label, QStringLiteral("I'm")}});

    // At its end the introduction hands over to the tour in place; "Next"
    // goes through its scenes, and the last one's button hands over to the
    // talk notch.
    see(QStringLiteral("tour"),
        {{label, QStringLiteral("They ask. Your answer is there.")}, {button, QStringLiteral("Next")}});
    for (int scene = 1; scene < 6; ++scene) {
        click(button, QStringLiteral("Next"));
    }
    see(QStringLiteral("tour-last"), {{button, QStringLiteral("One more thing")}});
    click(button, QStringLiteral("One more thing"));

    const QString offer = QStringLiteral("One more thing: how do you talk?");
    see(QStringLiteral("talk-notch"),
        {{label, offer}, {label, QStringLiteral("Write it")}, {button, QStringLiteral("Not now")}});
    // Another program's window coming forward folds the idle panel to one
    // line, and a click on the line opens it again.
    const QRect beneath(1290, 640, 480, 320);
    ASSERT_TRUE(desktop.openOtherApp(QStringLiteral("Notes"), beneath));
    see(QStringLiteral("talk-notch-folded"), {{button, QStringLiteral("Go on")}});
    click(button, QStringLiteral("Go on"));
    see(QStringLiteral("talk-notch-unfolded"), {{label, offer}});
    // A click beside the outline, on the panel's clear part, reaches the
    // window beneath it.
    ASSERT_TRUE(desktop.openOtherApp(QStringLiteral("Calendar")));
    see(QStringLiteral("talk-notch-folded-again"), {{button, QStringLiteral("Go on")}});
    desktop.click(beneath.topLeft() + QPoint(30, 30));
    EXPECT_SOON([&] { return desktop.activeTitle() == QStringLiteral("Notes"); })
        << "the click went to " << qPrintable(desktop.activeTitle());
    click(button, QStringLiteral("Go on"));
    see(QStringLiteral("talk-notch-again"), {{label, offer}});

    // Written in the panel's editor, the line is how the user talks.
    click(label, QStringLiteral("Write it"));
    const QString editor = QStringLiteral("I talk in short sentences.");
    see(QStringLiteral("talk-notch-write"), {},
        [&](const QList<AccessibleNode>& nodes) { return walk::findField(nodes, editor).has_value(); });
    clickField(editor, QPoint(40, 14));
    const QString line = QStringLiteral("I keep it short and I say look a lot");
    desktop.type(line);
    EXPECT_SOON([&] { return saved(QStringLiteral("prompter.talk")) == line; })
        << "prompter.talk holds \"" << qPrintable(saved(QStringLiteral("prompter.talk"))) << "\"";
    see(QStringLiteral("talk-notch-written"), {{button, QStringLiteral("That's me")}});
    click(button, QStringLiteral("That's me"));
    see(QStringLiteral("talk-notch-place"), {{label, QStringLiteral("Got it. Change it any time")},
                                             {label, QStringLiteral("The tray")},
                                             {button, QStringLiteral("Start using it")}});
    click(button, QStringLiteral("Start using it"));
    see(QStringLiteral("prompter"), {{button, QStringLiteral("Meeting")}, {button, QStringLiteral("Start")}});
}

// A window minimised and brought back shows its page whole again, as it was.
// Drawn by Qt Quick's software renderer with the threaded render loop asked
// for (QSG_RENDER_LOOP), as on a desktop without a graphics driver that asks
// for it: that loop drew only what changed since, and left the rest black.
TEST_F(Walk, AWindowMinimisedAndBroughtBackShowsItsPageWhole) {
    home.emplace();
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QSG_RENDER_LOOP", "threaded");
    start();
    qunsetenv("QT_QUICK_BACKEND");
    qunsetenv("QSG_RENDER_LOOP");
    const QString label = QStringLiteral("label");
    const QList<Expected> page{{label, QStringLiteral("Listens to the call")},
                               {label, QStringLiteral("Writes what to say")},
                               {label, QStringLiteral("Not in your video")},
                               {label, QStringLiteral("Your own AI")},
                               {QStringLiteral("push button"), QStringLiteral("Get started")}};
    see(QStringLiteral("welcome"), page);
    const QImage before = desktop.picture();
    const QString title = QStringLiteral("Welcome to Tavro");
    ASSERT_TRUE(desktop.minimise(title)) << "the window never went off the screen";
    ASSERT_TRUE(desktop.restore(title)) << "the window never came back";
    const QList<AccessibleNode> again = see(QStringLiteral("welcome-brought-back"), page);
    const QImage after = desktop.picture();
    for (const Expected& e : page) {
        const auto node = walk::findShowing(again, e.role, e.name);
        ASSERT_TRUE(node) << qPrintable(e.name);
        EXPECT_TRUE(after.copy(node->extents) == before.copy(node->extents))
            << qPrintable(e.name) << " is not drawn as it was before the window was minimised";
    }
}

TEST_F(Walk, ThePrompterAndTheWorkWindowTakeWhatIsTyped) {
    home.emplace();
    linkedHome();
    start();
    // With the setup done, the first start opens the prompter.
    see(QStringLiteral("prompter"), {{QStringLiteral("push button"), QStringLiteral("Start")}});
    clickField(QStringLiteral("Brief it"), QPoint(40, 12));
    const QString briefText = QStringLiteral("Sales call with Acme about the spring prices");
    desktop.type(briefText);
    EXPECT_FIELD_HOLDS(QStringLiteral("Brief it"), briefText);
    see(QStringLiteral("brief-typed"), {});

    // The work row opens the Work window on a new work.
    click(QStringLiteral("push button"), QStringLiteral("Add a company, client or project"));
    const QString namePrompt = QStringLiteral("Name it");
    const QString notesPrompt = QStringLiteral("What it is and who you are in it");
    see(QStringLiteral("work-window"),
        {{QStringLiteral("push button"), QStringLiteral("Done")},
         {QStringLiteral("push button"), QStringLiteral("Add files…")}},
        [&](const QList<AccessibleNode>& nodes) {
            return walk::findField(nodes, namePrompt) && walk::findField(nodes, notesPrompt);
        });
    // The name field has the keyboard as the window opens; the notes take it
    // from a click in their box, and Tab and Shift+Tab move between the two.
    const QString workName = QStringLiteral("Acme Robotics");
    desktop.type(workName);
    EXPECT_FIELD_HOLDS(namePrompt, workName);
    clickField(notesPrompt);
    const QString workNotes = QStringLiteral("We sell them the spring line. Never promise dates.");
    desktop.type(workNotes);
    EXPECT_FIELD_HOLDS(notesPrompt, workNotes);
    EXPECT_FIELD_HOLDS(namePrompt, workName);
    desktop.key(QStringLiteral("shift+Tab"));
    desktop.type(QStringLiteral(" Ltd"));
    EXPECT_FIELD_HOLDS(namePrompt, workName + QStringLiteral(" Ltd"));
    EXPECT_FIELD_HOLDS(notesPrompt, workNotes);
    desktop.key(QStringLiteral("Tab"));
    desktop.type(QStringLiteral(" Prices"));
    EXPECT_FIELD_HOLDS(notesPrompt, workNotes + QStringLiteral(" Prices"));
    EXPECT_FIELD_HOLDS(namePrompt, workName + QStringLiteral(" Ltd"));
    see(QStringLiteral("work-typed"), {{QStringLiteral("push button"), QStringLiteral("Done")}});
    click(QStringLiteral("push button"), QStringLiteral("Done"));

    // In a call, a question asked privately goes to the AI as typed.
    see(QStringLiteral("prompter-again"), {{QStringLiteral("push button"), QStringLiteral("Start")}});
    click(QStringLiteral("push button"), QStringLiteral("Start"));
    const QString askPrompt = QStringLiteral("Ask privately");
    see(QStringLiteral("call"), {},
        [&](const QList<AccessibleNode>& shown) { return walk::findField(shown, askPrompt).has_value(); });
    clickField(askPrompt);
    const QString question = QStringLiteral("What did they pay last year");
    QProcess::execute(QStringLiteral("sh"),
                      {QStringLiteral("-c"), QStringLiteral("xdotool getwindowfocus; xprop -root _NET_ACTIVE_WINDOW")});
    desktop.type(question);
    EXPECT_FIELD_HOLDS(askPrompt, question);
    see(QStringLiteral("question-typed"), {});
    desktop.key(QStringLiteral("Return"));
    EXPECT_SOON([&] {
        for (const auto& request : provider.requests()) {
            if (request.body.contains(question.toUtf8())) {
                return true;
            }
        }
        return false;
    }) << "the question never reached the AI";
    see(QStringLiteral("question-asked"), {});
}

TEST_F(Walk, ThePanelGivesTheKeyboardBackToTheWindowItTookItFrom) {
    home.emplace();
    linkedHome();
    start();
    see(QStringLiteral("prompter"), {{QStringLiteral("push button"), QStringLiteral("Start")}});
    choose(QStringLiteral("Settings…"));
    const QString settings = QStringLiteral("Tavro Settings");
    see(QStringLiteral("settings"), {{QStringLiteral("label"), QStringLiteral("Claude")}});
    ASSERT_SOON([&] { return desktop.activeTitle() == settings; }) << "active: " << qPrintable(desktop.activeTitle());
    choose(QStringLiteral("Open Prompter"));
    see(QStringLiteral("prompter-over-settings"), {{QStringLiteral("push button"), QStringLiteral("Meeting")}});

    // A press on the brief takes the keyboard from the settings window...
    clickField(QStringLiteral("Brief it"), QPoint(40, 12));
    desktop.type(QStringLiteral("Board meeting"));
    EXPECT_FIELD_HOLDS(QStringLiteral("Brief it"), QStringLiteral("Board meeting"));
    EXPECT_SOON([&] { return desktop.activeTitle() != settings; });
    // ...and a press elsewhere on the panel gives it back.
    click(QStringLiteral("push button"), QStringLiteral("Meeting"));
    EXPECT_SOON([&] { return desktop.activeTitle() == settings; }) << "active: " << qPrintable(desktop.activeTitle());
    see(QStringLiteral("keyboard-given-back"), {{QStringLiteral("push button"), QStringLiteral("Meeting")}});
}

TEST_F(Walk, TwoProviderCardsOpenApartInTheSettingsAfterARestart) {
    home.emplace();
    linkedHome();
    start();
    see(QStringLiteral("first-start"), {{QStringLiteral("push button"), QStringLiteral("Start")}});
    quit();
    start();
    choose(QStringLiteral("Settings…"));
    const QString label = QStringLiteral("label");
    const QString button = QStringLiteral("push button");
    // Claude's card names the fake that stands in for Anthropic by its
    // whole address, which the "two-open" step finds clear of the pill.
    see(QStringLiteral("settings-ai"), {{label, QStringLiteral("Claude")},
                                        {label, QStringLiteral("ChatGPT")},
                                        {label, QStringLiteral("Gemini")},
                                        {label, provider.url().toString(QUrl::StripTrailingSlash)}});
    click(label, QStringLiteral("Claude"));
    see(QStringLiteral("claude-open"), {{button, QStringLiteral("Remove")}});
    click(label, QStringLiteral("ChatGPT"));
    // The open cards and what they hold lie apart: nothing is drawn over
    // anything else.
    QString over;
    see(QStringLiteral("two-open"),
        {{button, QStringLiteral("Remove")}, {button, QStringLiteral("Use my ChatGPT subscription")}},
        [&](const QList<AccessibleNode>& nodes) {
            over = walk::overlapping(nodes);
            return over.isEmpty();
        });
    EXPECT_TRUE(over.isEmpty()) << qPrintable(over);
}

TEST_F(Walk, ANewOpenShortcutIsRecordedInTheSettingsAndOpensThePrompterFromAnotherApp) {
    home.emplace();
    linkedHome();
    start();
    const QString button = QStringLiteral("push button");
    const QString label = QStringLiteral("label");
    see(QStringLiteral("prompter"), {{button, QStringLiteral("Start")}});
    choose(QStringLiteral("Settings…"));
    see(QStringLiteral("settings"), {{label, QStringLiteral("General")}});
    click(label, QStringLiteral("General"));
    // The shortcuts' cards lie further down the page.
    const auto top = see(QStringLiteral("general-top"), {{label, QStringLiteral("Where the prompter sits")}});
    reveal(button, QStringLiteral("Ctrl Alt E"), middleOf(top, label, QStringLiteral("Where the prompter sits")));
    see(QStringLiteral("general"), {{label, QStringLiteral("Shortcut")},
                                    {label, QStringLiteral("Opens or hides the prompter from anywhere.")},
                                    {button, QStringLiteral("Ctrl Alt P")},
                                    {button, QStringLiteral("Ctrl Alt E")}});

    click(button, QStringLiteral("Ctrl Alt P"));
    see(QStringLiteral("recording"),
        {{button, QStringLiteral("Press the keys…")},
         {label, QStringLiteral("Hold Ctrl, Alt or Super and press a key. Esc keeps the one you have.")}});
    desktop.key(QStringLiteral("shift+a"));
    see(QStringLiteral("refused"),
        {{button, QStringLiteral("Press the keys…")},
         {label, QStringLiteral("Add Ctrl, Alt or Super to it, so typing doesn't set it off.")}});
    desktop.key(QStringLiteral("ctrl+alt+k"));
    see(QStringLiteral("recorded"), {{button, QStringLiteral("Ctrl Alt K")}}, [&](const QList<AccessibleNode>& nodes) {
        return !walk::findShowing(nodes, button, QStringLiteral("Press the keys…"));
    });
    const QString recorded = QStringLiteral(R"({"key":40,"mods":2304,"name":"K"})");
    EXPECT_SOON([&] { return saved(QStringLiteral("cuewell.keys.open")) == recorded; })
        << "cuewell.keys.open holds " << qPrintable(saved(QStringLiteral("cuewell.keys.open")));

    // With another application in front, Ctrl+Alt+P does nothing any more
    // and Ctrl+Alt+K hides the prompter and opens it again.
    ASSERT_TRUE(desktop.openOtherApp(QStringLiteral("Another app")));
    const auto startShowing = [&] { return walk::findShowing(tree(), button, QStringLiteral("Start")).has_value(); };
    const bool before = startShowing();
    desktop.key(QStringLiteral("ctrl+alt+p"));
    desktop.key(QStringLiteral("ctrl+alt+k"));
    EXPECT_SOON([&] { return startShowing() != before; }) << "Ctrl+Alt+K did not toggle the prompter";
    see(QStringLiteral("toggled-by-the-key"), {});
    EXPECT_EQ(desktop.activeTitle(), QStringLiteral("Another app"));
    desktop.key(QStringLiteral("ctrl+alt+k"));
    EXPECT_SOON([&] { return startShowing() == before; }) << "Ctrl+Alt+K did not toggle the prompter back";
    see(QStringLiteral("toggled-back"), {});
}

TEST_F(Walk, TheYouPageLearnsHowYouTalkAndKeepsYourLanguages) {
    // A microphone of the walk's own, as a headset the desktop names.
    OwnSoundServer sound;
    ASSERT_TRUE(sound.started()) << "pulseaudio did not start";
    ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-null-sink", "sink_name=walk_room"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-remap-source", "master=walk_room.monitor",
                                       "source_name=walk_headset", "source_properties=device.description=Headset"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"load-module", "module-remap-source", "master=walk_room.monitor",
                                       "source_name=walk_webcam", "source_properties=device.description=Webcam"}));
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-source", "walk_headset"}));
    ASSERT_TRUE(sound.keepRendering(QStringLiteral("walk_room")));
    home.emplace();
    linkedHome();
    start();
    see(QStringLiteral("prompter"), {{QStringLiteral("push button"), QStringLiteral("Start")}});
    choose(QStringLiteral("Settings…"));
    const QString label = QStringLiteral("label");
    const QString button = QStringLiteral("push button");
    // The picker's ways are read by their labels.
    const QString way = label;
    see(QStringLiteral("settings"), {{label, QStringLiteral("You")}});
    click(label, QStringLiteral("You"));
    const auto profile = see(QStringLiteral("you"), {{label, QStringLiteral("Your languages")}});
    // The page scrolls under the pointer at its profile's title.
    const QPoint page = middleOf(profile, label, QStringLiteral("Your name"));
    reveal(label, QStringLiteral("Your speech is turned into words on this computer."), page);
    see(QStringLiteral("you-languages"),
        {{label, QStringLiteral("I mostly speak")},
         {label, QStringLiteral("Some of my calls are in")},
         {label, QStringLiteral("Your speech is turned into words on this computer.")}});
    reveal(button, QStringLiteral("Start talking"), page);
    see(QStringLiteral("you-talk"), {{label, QStringLiteral("How you talk")},
                                     {way, QStringLiteral("Say something")},
                                     {way, QStringLiteral("Ask your AI")},
                                     {button, QStringLiteral("Start talking")}});

    // Each way of the picker.
    click(way, QStringLiteral("Ask your AI"));
    reveal(button, QStringLiteral("Paste the answer"), page);
    see(QStringLiteral("ask"), {{button, QStringLiteral("Paste the answer")},
                                {label, QStringLiteral("Copy its answer, then bring it here.")}});
    click(way, QStringLiteral("Write it"));
    const QString editor = QStringLiteral("I talk in short sentences.");
    reveal(label, QStringLiteral("Short sentences"), page);
    see(QStringLiteral("write"), {{label, QStringLiteral("Short sentences")}},
        [&](const QList<AccessibleNode>& nodes) { return walk::findField(nodes, editor).has_value(); });
    clickField(editor, QPoint(40, 14));
    const QString line = QStringLiteral("I keep it short and I say look a lot");
    desktop.type(line);
    EXPECT_SOON([&] { return saved(QStringLiteral("prompter.talk")) == line; })
        << "prompter.talk holds \"" << qPrintable(saved(QStringLiteral("prompter.talk"))) << "\"";
    see(QStringLiteral("write-typed"), {});

    // A recording, started and stopped: the headset gives only silence.
    click(way, QStringLiteral("Say something"));
    reveal(button, QStringLiteral("Start talking"), page);
    click(button, QStringLiteral("Start talking"));
    see(QStringLiteral("recording"), {{button, QStringLiteral("Stop")}});
    // Another microphone chosen in the sound settings while recording: the
    // recording goes on from it, and says so; then back to the headset.
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-source", "walk_webcam"}));
    see(QStringLiteral("recording-webcam"), {{label, QStringLiteral("No sound from Webcam yet")}});
    ASSERT_TRUE(OwnSoundServer::pactl({"set-default-source", "walk_headset"}));
    see(QStringLiteral("recording-headset"), {{label, QStringLiteral("No sound from Headset yet")}});
    click(button, QStringLiteral("Stop"));
    const QString silent = QStringLiteral(
        "No sound came from Headset. Choose another microphone in your sound settings, or pick another way above.");
    reveal(label, silent, page);
    see(QStringLiteral("stopped"),
        {{label, QStringLiteral("No sound came from Headset. Choose another microphone in your sound settings, or "
                                "pick another way above.")},
         {button, QStringLiteral("Start talking")}});
    EXPECT_EQ(saved(QStringLiteral("prompter.talk")), line) << "a sample without words changed the style";

    // A file dragged from another application's window and dropped on the
    // page becomes the style text, in the write way.
    QTemporaryDir files;
    const QString dropped = files.filePath(QStringLiteral("how I talk.txt"));
    const QString written = QStringLiteral("I speak plainly, I ask back, and I never say synergy.");
    {
        QFile file(dropped);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(written.toUtf8());
    }
    QProcess source;
    const QSize screen = desktop.screen().size();
    const QRect sourcePlace =
        desktop.showFiles(source, QStringLiteral(TAVRO_DRAG_SOURCE), {dropped}, QPoint(20, screen.height() - 130));
    ASSERT_FALSE(sourcePlace.isEmpty()) << "the file's window never showed";
    reveal(button, QStringLiteral("Start talking"), page);
    const auto target = walk::findShowing(tree(), button, QStringLiteral("Start talking"));
    ASSERT_TRUE(target);
    see(QStringLiteral("drag-source"), {{button, QStringLiteral("Start talking")}});
    ASSERT_TRUE(desktop.drag(sourcePlace.center(), target->extents.center())) << "no drag began";
    EXPECT_SOON([&] { return saved(QStringLiteral("prompter.talk")) == written; })
        << "prompter.talk holds \"" << qPrintable(saved(QStringLiteral("prompter.talk"))) << "\"";
    QByteArray told;
    EXPECT_SOON([&] {
        told += source.readAllStandardOutput();
        return told.count('\n') >= 2;
    });
    EXPECT_EQ(told, "shown\ncopy\n") << "the page did not take the file";
    source.terminate();
    source.waitForFinished();
    reveal(label, QStringLiteral("Short sentences"), page);
    see(QStringLiteral("dropped"), {{label, QStringLiteral("Short sentences")}});

    // The language button's list, searched and picked with Return.
    reveal(label, QStringLiteral("I mostly speak"), page, false);
    // The button reads the user's language, with its region where the
    // desktop's region makes another English the default.
    clickSteady(QStringLiteral("the language button"), [&](const QList<AccessibleNode>& nodes) {
        std::optional<AccessibleNode> found;
        for (const AccessibleNode& node : nodes) {
            if (node.showing && node.role == button && node.name.startsWith(QStringLiteral("English"))) {
                found = node;
                break;
            }
        }
        return found;
    });
    see(QStringLiteral("language-list"), {}, [&](const QList<AccessibleNode>& nodes) {
        return walk::findField(nodes, QStringLiteral("Search languages")).has_value();
    });
    desktop.type(QStringLiteral("Turk"));
    desktop.key(QStringLiteral("Return"));
    EXPECT_SOON([&] { return saved(QStringLiteral("prompter.mine")) == "tr-TR"; })
        << "prompter.mine holds " << qPrintable(saved(QStringLiteral("prompter.mine")));
    see(QStringLiteral("language-picked"), {{button, QStringLiteral("Türkçe")}});
}

TEST_F(Walk, TheGeneralPagePlacesThePrompterAndOpensAtLoginOnlyOnceTheEntryIsWritten) {
    home.emplace();
    linkedHome();
    const QString entry = home->file(QStringLiteral(".config/autostart/tavro-dev.desktop"));
    start();
    const QString button = QStringLiteral("push button");
    const QString label = QStringLiteral("label");
    // The segments of a picker are buttons to a screen reader.
    const QString segment = button;
    const QString toggle = QStringLiteral("check box");
    see(QStringLiteral("prompter"), {{button, QStringLiteral("Start")}});
    choose(QStringLiteral("Settings…"));
    see(QStringLiteral("settings"), {{label, QStringLiteral("General")}});
    click(label, QStringLiteral("General"));
    see(QStringLiteral("general"),
        {{label, QStringLiteral("Where the prompter sits")},
         {label, QStringLiteral("Automatic floats the prompter near the top of the screen, under any top bar.")},
         {segment, QStringLiteral("Automatic")},
         {segment, QStringLiteral("From the top edge")},
         {segment, QStringLiteral("Floating island")},
         {label, QStringLiteral("When you reach for what's under it")},
         {segment, QStringLiteral("See-through")},
         {toggle, QStringLiteral("Open at login")},
         {label, QStringLiteral("Waits quietly in the tray; nothing listens until you start a call.")}});

    // "Check now" looks at the feed, which the test build keeps on a closed
    // port of this computer, and says it could not reach it (as the look 20 s
    // after the start may have said already).
    see(QStringLiteral("updates"), {{label, QStringLiteral("Updates")}, {button, QStringLiteral("Check now")}});
    click(button, QStringLiteral("Check now"));
    see(QStringLiteral("offline"),
        {{label, QStringLiteral("Version 0.1.0. Couldn't look for updates; are you online?")},
         {button, QStringLiteral("Check now")}});

    // The placement is stored and the prompter shows where it now sits,
    // at the top of the screen.
    click(segment, QStringLiteral("From the top edge"));
    EXPECT_SOON([&] { return saved(QStringLiteral("prompter.placement")) == "notch"; });
    see(QStringLiteral("placed"), {{button, QStringLiteral("Start")}}, [&](const QList<AccessibleNode>& nodes) {
        const auto start = walk::findShowing(nodes, button, QStringLiteral("Start"));
        return start && start->extents.top() < desktop.screen().height() / 4;
    });

    // The switch turns on once the entry is in the autostart folder, and
    // the desktop's validator takes the entry.
    EXPECT_FALSE(QFileInfo::exists(entry));
    click(toggle, QStringLiteral("Open at login"));
    EXPECT_SOON([&] { return QFileInfo::exists(entry); });
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(QStringLiteral("desktop-file-validate"), {entry});
    ASSERT_TRUE(validator.waitForFinished());
    EXPECT_EQ(validator.exitCode(), 0) << validator.readAll().constData();
    see(QStringLiteral("at-login"), {{toggle, QStringLiteral("Open at login")}},
        [&](const QList<AccessibleNode>& nodes) {
            // The switch's track is drawn in the colour of "on".
            const auto node = walk::findShowing(nodes, toggle, QStringLiteral("Open at login"));
            const QImage picture = desktop.picture();
            const QColor on(90, 209, 154);
            for (int x = node->extents.left(); x <= node->extents.right(); ++x) {
                const QColor seen = picture.pixelColor(x, node->extents.center().y());
                if (std::abs(seen.red() - on.red()) + std::abs(seen.green() - on.green()) +
                        std::abs(seen.blue() - on.blue()) <
                    24) {
                    return true;
                }
            }
            return false;
        });
}

TEST_F(Walk, ThePrivacyPageAsksBeforeItRemovesAnythingAndEscapeKeepsEverything) {
    home.emplace();
    linkedHome();
    const QString settingsFile =
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Tavro dev/Tavro dev.conf"));
    start();
    const QString button = QStringLiteral("push button");
    const QString label = QStringLiteral("label");
    see(QStringLiteral("prompter"), {{button, QStringLiteral("Start")}});
    choose(QStringLiteral("Settings…"));
    see(QStringLiteral("settings"), {{label, QStringLiteral("Privacy")}});
    click(label, QStringLiteral("Privacy"));
    see(QStringLiteral("privacy"), {{label, QStringLiteral("No recording, ever")},
                                    {label, QStringLiteral("Keys in your keyring")},
                                    {label, QStringLiteral("Diagnostics log")},
                                    {button, QStringLiteral("Show the log")},
                                    {button, QStringLiteral("Remove…")}});
    click(button, QStringLiteral("Remove…"));
    see(QStringLiteral("confirmation"), {{label, QStringLiteral("Remove all Tavro data from this computer?")},
                                         {label, QStringLiteral("Tavro itself stays installed; remove it the way "
                                                                "you installed it.")},
                                         {button, QStringLiteral("Cancel")},
                                         {button, QStringLiteral("Remove and quit")}});
    desktop.key(QStringLiteral("Escape"));
    see(QStringLiteral("kept"), {{button, QStringLiteral("Remove…")}}, [&](const QList<AccessibleNode>& nodes) {
        return !walk::findShowing(nodes, button, QStringLiteral("Remove and quit"));
    });
    EXPECT_EQ(program.state(), QProcess::Running);
    EXPECT_TRUE(QFileInfo::exists(settingsFile));
    EXPECT_TRUE(platform::Defaults(settingsFile).flag(QStringLiteral("cuewell.onboarded")));
}

// Ctrl+V as a user presses it, through the X server, into the real
// program's fields: a provider's secret key field on the AI page, whose key
// reaches the keyring only once "Save" is clicked, and the You page's
// editor of how the user talks. Each text is put on the clipboard by
// another X client.
TEST_F(Walk, CtrlVPastesIntoAKeyFieldAndIntoTheTalkEditor) {
    home.emplace();
    linkedHome();
    // Gemini's API, served here: it takes every key.
    fakes::FakeSSEServer gemini;
    gemini.replyTo = [](const fakes::FakeSSEServer::Request&) {
        return fakes::FakeSSEServer::Reply{200, "text/event-stream", fakes::geminiStream({QStringLiteral("Ready.")})};
    };
    qputenv("TAVRO_GEMINI_BASE_URL", gemini.url().toString().toUtf8());
    // Drawn by OpenGL, as on a desktop with a graphics driver.
    qputenv("QSG_RHI_BACKEND", "opengl");
    start();
    qunsetenv("TAVRO_GEMINI_BASE_URL");
    qunsetenv("QSG_RHI_BACKEND");
    const QString label = QStringLiteral("label");
    const QString button = QStringLiteral("push button");
    const QString keyService = QStringLiteral("app.cuewell.keys");
    // The key this walk saves goes again when it ends.
    const auto forgetGemini = qScopeGuard([&] {
        platform::SecretServiceKeyStore keychain;
        (void)testsupport::await(keychain.remove(keyService, QStringLiteral("gemini")));
    });
    const auto storedGemini = [&]() -> std::optional<QByteArray> {
        platform::SecretServiceKeyStore keychain;
        const auto read = testsupport::await(keychain.read(keyService, QStringLiteral("gemini")));
        return read.ok() ? read.value() : std::nullopt;
    };
    see(QStringLiteral("prompter"), {{button, QStringLiteral("Start")}});
    choose(QStringLiteral("Settings…"));
    see(QStringLiteral("settings-ai"), {{label, QStringLiteral("Gemini")}});
    click(label, QStringLiteral("Gemini"));
    // The key field is secret, so it is the page's one field without a
    // name; with nothing in it, its button pastes.
    const QString keyField;
    see(QStringLiteral("gemini-open"), {{button, QStringLiteral("Paste")}},
        [&](const QList<AccessibleNode>& nodes) { return walk::findField(nodes, keyField).has_value(); });

    const QString key = QStringLiteral("AIzaSyWalkPastedKey0000000000000000000");
    testsupport::putOnClipboardFromAnotherClient(key);
    clickField(keyField);
    desktop.key(QStringLiteral("ctrl+v"));
    // The field holds the key: its button saves it now.
    see(QStringLiteral("key-pasted"), {{button, QStringLiteral("Save")}});
    EXPECT_EQ(storedGemini(), std::nullopt) << "a pasted key is not stored before Save";
    click(button, QStringLiteral("Save"));
    EXPECT_SOON([&] { return storedGemini() == key.toUtf8(); }) << "the saved key never reached the keyring";
    see(QStringLiteral("key-saved"), {{label, QStringLiteral("Connected")}});

    click(label, QStringLiteral("You"));
    const auto profile = see(QStringLiteral("you"), {{label, QStringLiteral("Your languages")}});
    const QPoint page = middleOf(profile, label, QStringLiteral("Your name"));
    reveal(button, QStringLiteral("Start talking"), page);
    click(label, QStringLiteral("Write it"));
    const QString editor = QStringLiteral("I talk in short sentences.");
    reveal(label, QStringLiteral("Short sentences"), page);
    see(QStringLiteral("write"), {{label, QStringLiteral("Short sentences")}},
        [&](const QList<AccessibleNode>& nodes) { return walk::findField(nodes, editor).has_value(); });
    const QString line = QStringLiteral("I say we a lot and I pause before numbers");
    testsupport::putOnClipboardFromAnotherClient(line);
    clickField(editor, QPoint(40, 14));
    desktop.key(QStringLiteral("ctrl+v"));
    EXPECT_SOON([&] { return saved(QStringLiteral("prompter.talk")) == line; })
        << "prompter.talk holds \"" << qPrintable(saved(QStringLiteral("prompter.talk"))) << "\"";
    see(QStringLiteral("write-pasted"), {});
}

}  // namespace

// The update walk in the real program under the window manager, while
// another program has the focus: the update notch's ready, installing,
// back and notes pages drawn in turn, each held from its panel's first
// frame, "Update" answered on the first click without taking the focus and
// the ready page kept until then, and about 18 s of holds on the walk's
// clock.
TEST_F(Walk, TheUpdateWalkShowsEveryPageOfTheUpdateNotch) {
    QTemporaryDir folder;
    const QString notes = folder.filePath(QStringLiteral("notes.md"));
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# Release notes\n## 1.9\n- Faster answers\n## 1.8\n- A calmer notch\n## 1.7\n- Seven\n"
               "## 1.6\n- Six\n## 1.5\n- Five\n");
    file.close();
    ASSERT_TRUE(desktop.openOtherApp(QStringLiteral("The call")));
    const QString label = QStringLiteral("label");
    const QString button = QStringLiteral("push button");
    QProcessEnvironment mode;
    mode.insert(QStringLiteral("CUEWELL_UPDATE"), notes);
    // Drawn by OpenGL (Mesa's driver), as on a desktop with a graphics card.
    mode.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
    start(mode);
    // A page is pictured once the outline has stopped growing and its
    // content has faded in: the top of the screen stays the same between
    // two looks.
    QImage before;
    const auto settled = [&](const QList<AccessibleNode>&) {
        const QImage now = desktop.picture().copy(0, 0, 1920, 600);
        const bool same = now == before;
        before = now;
        return same;
    };

    see(QStringLiteral("update-ready"),
        {{label, QStringLiteral("Tavro 1.9 is ready")},
         {label, QStringLiteral("Faster answers")},
         {button, QStringLiteral("Update")},
         {button, QStringLiteral("Later")}},
        settled);
    click(button, QStringLiteral("Update"));
    EXPECT_SOON([&] { return printed().contains(QStringLiteral("update pressed")); });
    EXPECT_EQ(desktop.activeTitle(), QStringLiteral("The call")) << "the notch never takes the focus";

    see(QStringLiteral("update-installing"),
        {{label, QStringLiteral("Updating to 1.9")}, {label, QStringLiteral("Back in a moment")}});
    see(QStringLiteral("update-back"), {{label, QStringLiteral("I'm back")}}, settled);
    see(QStringLiteral("update-notes"),
        {{label, QStringLiteral("What's new")},
         {label, QStringLiteral("1.9")},
         {label, QStringLiteral("A calmer notch")},
         {label, QStringLiteral("1.8")},
         {button, QStringLiteral("OK")}},
        [&](const QList<AccessibleNode>& nodes) {
            return !walk::findShowing(nodes, QStringLiteral("label"), "1.7") && settled(nodes);
        });
    EXPECT_EQ(desktop.activeTitle(), QStringLiteral("The call"));

    ASSERT_SOON([&] { return program.state() == QProcess::NotRunning; });
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QStringList lines = printed();
    ASSERT_EQ(lines.size(), 2) << qPrintable(lines.join(u'|'));
    EXPECT_EQ(lines.at(0), QStringLiteral("update pressed"));
    // How long the pages took is read on the program's own clock, from its
    // first step to its last, so a busy computer's slow start of the
    // program does not count, nor the waits for a new panel's first frame
    // and for "Update": the holds and the two closings of the notch, with
    // room for timers that fire late but not for a page held longer.
    const QRegularExpression took(QStringLiteral("^update walk took (\\d+) ms$"));
    const QRegularExpressionMatch walkedFor = took.match(lines.at(1));
    ASSERT_TRUE(walkedFor.hasMatch()) << qPrintable(lines.at(1));
    const int ms = walkedFor.captured(1).toInt();
    EXPECT_GE(ms, 18040);
    EXPECT_LT(ms, 24000);
}

// "What's New" from the tray opens the window of every release's notes:
// the built-in notes, each release under its version. They fit the window,
// so the wheel leaves the list where it is.
TEST_F(Walk, WhatsNewFromTheTrayListsEveryRelease) {
    home.emplace();
    start();
    choose(QStringLiteral("What's New"));
    const QString label = QStringLiteral("label");
    const QList<AccessibleNode> nodes =
        see(QStringLiteral("whats-new"), {{label, QStringLiteral("What's new")}, {label, QStringLiteral("0.1.0")}});
    const QRect window = desktop.windowPlace(QStringLiteral("What's New"));
    ASSERT_FALSE(window.isEmpty());
    const auto heading = walk::findShowing(nodes, label, QStringLiteral("0.1.0"));
    ASSERT_TRUE(heading);
    EXPECT_TRUE(window.contains(heading->extents));
    desktop.scroll(window.center(), true);
    see(QStringLiteral("whats-new-wheel"), {{label, QStringLiteral("0.1.0")}}, [&](const QList<AccessibleNode>& now) {
        const auto moved = walk::findShowing(now, label, QStringLiteral("0.1.0"));
        return moved && moved->extents == heading->extents;
    });
    quit();
}
