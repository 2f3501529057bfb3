// The settings' General page: the give-way notes, the placement stored and
// shown once, the updates card in its place, opening on hover, opening at login through the autostart
// entry of a temporary home, the note on what Automatic does, and the page
// drawn in a window of the test run's display.

#include "SettingsScene.h"

#include "Cuewell/prompter/HoverSetting.h"
#include "Cuewell/prompter/views/SeeThrough.h"
#include "Cuewell/settings/Shortcuts.h"
#include "Cuewell/settings/views/GeneralTab.h"
#include "Cuewell/settings/views/Look.h"
#include "Cuewell/settings/views/ShortcutCards.h"
#include "Cuewell/updater/Updater.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/input/FakeKeyGrabs.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/LinuxWords.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A screen of 1920 by 1080 at the origin, with no camera housing; main marks it as the primary
// one.
PanelScreen plainScreen(bool main) {
    PanelScreen screen;
    screen.name = QStringLiteral("plain");
    screen.frame = QRectF(0, 0, 1920, 1080);
    screen.main = main;
    return screen;
}

// A screen with a camera housing of that width, as a notched laptop's.
PanelScreen notchedScreen(double width) {
    // Built on the plain screen but never primary, and placed to its right from x 1920, so the two
    // can stand side by side in one list.
    PanelScreen screen = plainScreen(false);
    screen.name = QStringLiteral("notched");
    screen.frame = QRectF(1920, 0, 1512, 982);
    screen.safeAreaTop = 32;
    const double middle = screen.frame.center().x();
    // The housing is the gap between the two top areas. For a width of 190 the middle is 1920 +
    // 756 = 2676, so the left area ends at 2581 and the right one begins at 2771, each 661 wide.
    screen.auxiliaryTopLeft = QRectF(screen.frame.left(), 0, middle - width / 2 - screen.frame.left(), 32);
    screen.auxiliaryTopRight = QRectF(middle + width / 2, 0, screen.frame.right() - middle - width / 2, 32);
    return screen;
}

// Fixture for the General page over a temporary home, so settings and the autostart entry are real
// files that no other test shares. The page's callbacks only count, which lets a test tell a
// choice that was merely stored from one that also asked for something to be shown.
class General : public ::testing::Test {
protected:
    // Each call gives a new page over the same settings and the same home. A second page therefore
    // shows what was really stored, not what the first one remembers.
    std::unique_ptr<GeneralTab> make() {
        return std::make_unique<GeneralTab>(
            defaults, shortcuts, new UpdatesCard(updater, [this] { ++notes; }),
            platform::LoginItem(QStringLiteral("tavro-dev.desktop"), QStringLiteral("Tavro dev"),
                                QStringLiteral("/opt/My Apps/Tavro.app/Contents/bin/tavro")),
            [this] { return screens; },
            GeneralTab::Actions{[this] { ++placed; }, [this] { ++setups; }, [this] { ++tours; }});
    }
    // The file has the name given to LoginItem in make; the two must stay the same.
    QString entry() const { return home.file(QStringLiteral(".config/autostart/tavro-dev.desktop")); }

    // Declared first because defaults takes its path from it, and so destroyed last, after
    // everything that uses its files.
    testsupport::TempHome home;
    platform::Defaults defaults{home.file(QStringLiteral(".config/Tavro dev/Tavro dev.conf"))};
    platform::FakeKeyGrabs grabs;
    Shortcuts shortcuts{defaults, grabs};
    Updater updater{defaults, Updater::Origin{std::nullopt, InstalledBundle{QString(), "1.0"}, {}}};
    QList<PanelScreen> screens{plainScreen(true)};
    int placed = 0;
    int setups = 0;
    int notes = 0;
    int tours = 0;
};

}  // namespace

TEST(GeneralTab, EachGiveWayWordHasItsNoteAndAnUnknownOneSeeThroughs) {
    // Held in a variable because it is expected for three words: see itself and the two that
    // aren't known.
    const QString see = QStringLiteral(
        "In a call, it opens like water around your pointer: you see and click what is under it. The words stay "
        "where they are.");
    const std::pair<const char*, QString> cases[] = {
        {"see", see},
        {"side", QStringLiteral("In a call, take the pointer to the top of the screen: the side you point at opens, "
                                "so your tabs are free. The words stay under the camera.")},
        {"down", QStringLiteral("In a call, take the pointer to the top of the screen: the prompter goes to the "
                                "bottom and comes back up when you leave.")},
        {"stay",
         QStringLiteral("It never moves by itself. You can still pull it down to the bottom, and throw it back up.")},
        {"sideways", see},
        {"", see},
    };
    for (const auto& [word, note] : cases) {
        EXPECT_EQ(GeneralTab::wayNote(QString::fromLatin1(word)), note) << word;
    }
    // Drawn in software, the strip keeps its clicks: see-through says so,
    // and the other ways read as they do anywhere.
    const QString stays = QStringLiteral("Here Tavro draws in software, which can't show what is under the strip: it "
                                         "stays where it is and keeps your clicks. Pick another way to reach what is "
                                         "under it.");
    for (const auto& [word, note] : cases) {
        // The false stands for a software renderer. Whatever fell back to see-through's note
        // above, "sideways" and the empty word included, must now give the software one; side,
        // down and stay keep theirs.
        EXPECT_EQ(GeneralTab::wayNote(QString::fromLatin1(word), false), note == see ? stays : note) << word;
    }
}

TEST(GeneralTab, ThePlacementNoteSpeaksOfTheNotchedScreenElseThePrimaryOne) {
    const QString notch = QStringLiteral(
        "This screen has a cut-out for the camera: Automatic grows the prompter out of it, right under your camera.");
    const QString island =
        QStringLiteral("Automatic floats the prompter near the top of the screen, under any top bar.");
    // The cases fix the order of choice. A notch at least 150 wide wins even when the primary
    // screen comes first in the list; a narrower one, such as 140, is passed over for the primary
    // screen. With neither, the note is empty.
    const struct {
        const char* what;
        QList<PanelScreen> screens;
        QString note;
    } cases[] = {
        {"a notched screen beside the primary one", {plainScreen(true), notchedScreen(190)}, notch},
        {"only a plain primary screen", {plainScreen(true)}, island},
        {"a notch under 150 wide", {plainScreen(true), notchedScreen(140)}, island},
        {"a notch exactly 150 wide", {notchedScreen(150)}, notch},
        {"a plain screen that is not primary", {plainScreen(false)}, QString()},
        {"no screen", {}, QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GeneralTab::placementNote(c.screens), c.note) << c.what;
    }
}

TEST(GeneralTab, EveryTextOfThePageReadsTrueOnLinux) {
    QStringList texts{GeneralTab::placementTitle(),
                      GeneralTab::placementNote({plainScreen(true)}),
                      GeneralTab::placementNote({notchedScreen(190)}),
                      GeneralTab::wayTitle(),
                      GeneralTab::loginTitle(),
                      GeneralTab::loginNote(),
                      GeneralTab::hoverTitle(),
                      GeneralTab::hoverNote(),
                      GeneralTab::tourTitle(),
                      GeneralTab::tourLabel(),
                      GeneralTab::setupTitle(),
                      GeneralTab::setupNote(),
                      GeneralTab::setupLabel()};
    for (const QVariantList& choices : {GeneralTab::placements(), GeneralTab::ways()}) {
        // Both lists go through the same loop. A placement's value is no give-way word, so wayNote
        // answers it with a note of its own list and adds nothing untrue.
        for (const QVariant& choice : choices) {
            texts << choice.toMap().value(QStringLiteral("title")).toString();
            const QString way = choice.toMap().value(QStringLiteral("value")).toString();
            texts << GeneralTab::wayNote(way) << GeneralTab::wayNote(way, false);
        }
    }
    for (const QString& text : texts) {
        // An empty result means no untrue words were found; otherwise the failure prints the whole
        // text beside them.
        EXPECT_EQ(testsupport::untrueOnLinux(text), QString()) << text.toStdString();
    }
}

// See-through's note follows the renderer the strip is drawn with: this
// run draws every window in software, where the note says the strip stays
// and keeps the clicks, as the panel then does.
TEST_F(General, SeeThroughsNoteFollowsTheRendererAWindowIsDrawnWith) {
    QQuickWindow window;
    window.resize(40, 20);
    // Grabbing makes the window draw, so the renderer asked about next is the one really in use.
    // The page is made only after that.
    ASSERT_FALSE(window.grabWindow().isNull());
    ASSERT_TRUE(window.rendererInterface());
    ASSERT_EQ(window.rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    const auto tab = make();
    EXPECT_EQ(tab->wayNote(), GeneralTab::wayNote(QStringLiteral("see"), false));
    // Guards the check above: if both notes were the same text, it would pass whichever renderer
    // was seen.
    EXPECT_NE(tab->wayNote(), GeneralTab::wayNote(QStringLiteral("see"), true));
}

TEST_F(General, AFreshHomeShowsAutomaticAndSeeThrough) {
    const auto tab = make();
    EXPECT_EQ(tab->placementIndex(), 0);
    EXPECT_EQ(tab->wayIndex(), 0);
    // Asks SeeThrough what this run can draw instead of fixing one answer, so the expectation
    // holds with either renderer.
    EXPECT_EQ(tab->wayNote(), GeneralTab::wayNote(QStringLiteral("see"), SeeThrough::drawnHere()));
    EXPECT_TRUE(tab->hoverOpen());
    EXPECT_FALSE(tab->atLogin());
    EXPECT_EQ(tab->loginError(), QString());
    QStringList titles;
    for (const QVariant& choice : GeneralTab::placements()) {
        titles.append(choice.toMap().value(QStringLiteral("title")).toString());
    }
    EXPECT_EQ(titles, (QStringList{"Automatic", "From the top edge", "Floating island"}));
    titles.clear();
    for (const QVariant& choice : GeneralTab::ways()) {
        titles.append(choice.toMap().value(QStringLiteral("title")).toString());
    }
    EXPECT_EQ(titles, (QStringList{"See-through", "Slides aside", "Moves down", "Stays"}));
    EXPECT_EQ(GeneralTab::loginNote(), "Waits quietly in the tray; nothing listens until you start a call.");
    EXPECT_EQ(GeneralTab::hoverTitle(), "Open on hover");
    EXPECT_EQ(GeneralTab::hoverNote(), "Rest the pointer at the top centre of the screen and the prompter opens; "
                                       "move away and it folds back, unless you clicked into it.");
}

TEST_F(General, ChoosingAPlacementStoresItAndShowsItOnce) {
    const auto tab = make();
    // The index counts along placements(): 0 is Automatic, 1 "From the top edge", stored as notch,
    // and 2 the island.
    tab->choosePlacement(1);
    EXPECT_EQ(defaults.string(QStringLiteral("prompter.placement")), "notch");
    EXPECT_EQ(tab->placementIndex(), 1);
    EXPECT_EQ(placed, 1);
    // The same choice again, or the page made anew, shows nothing.
    tab->choosePlacement(1);
    const auto again = make();
    // Rereading loads the stored choice into the page, which must not count as choosing it.
    again->reread();
    EXPECT_EQ(again->placementIndex(), 1);
    EXPECT_EQ(placed, 1);
    // A word stored elsewhere shows at once; an unknown one as Automatic.
    defaults.set(QStringLiteral("prompter.placement"), QStringLiteral("island"));
    // The page follows the setting without reread. placed stays at 1 to the end, since the word
    // came from the settings and not from a choice on this page.
    EXPECT_EQ(tab->placementIndex(), 2);
    defaults.set(QStringLiteral("prompter.placement"), QStringLiteral("beside"));
    EXPECT_EQ(tab->placementIndex(), 0);
    EXPECT_EQ(placed, 1);
}

TEST_F(General, AGiveWayChoiceIsOnlyStored) {
    const auto tab = make();
    tab->chooseWay(2);
    EXPECT_EQ(defaults.string(QStringLiteral("prompter.giveWay")), "down");
    EXPECT_EQ(tab->wayNote(), GeneralTab::wayNote(QStringLiteral("down"), SeeThrough::drawnHere()));
    // Unlike a placement, a give-way choice doesn't call the page's first action.
    EXPECT_EQ(placed, 0);
    defaults.set(QStringLiteral("prompter.giveWay"), QStringLiteral("upwards"));
    EXPECT_EQ(tab->wayIndex(), 0);
    EXPECT_EQ(tab->wayNote(), GeneralTab::wayNote(QStringLiteral("see"), SeeThrough::drawnHere()));
}

TEST_F(General, OpenOnHoverWritesItsSetting) {
    const auto tab = make();
    tab->setHoverOpen(false);
    // The setting is compared as text, the form in which it is stored, and then through
    // HoverSetting, which is how other code asks for it.
    EXPECT_EQ(defaults.value(HoverSetting::key()).toString(), "false");
    EXPECT_FALSE(HoverSetting::enabled(defaults));
    EXPECT_FALSE(make()->hoverOpen());
    tab->setHoverOpen(true);
    EXPECT_TRUE(HoverSetting::enabled(defaults));
}

TEST_F(General, OpenAtLoginShowsWhatTheAutostartFolderHolds) {
    const auto tab = make();
    tab->setAtLogin(true);
    EXPECT_TRUE(QFile::exists(entry()));
    EXPECT_TRUE(tab->atLogin());
    EXPECT_EQ(tab->loginError(), QString());
    // A page made anew has no memory of the switch, so it can only know from the folder.
    EXPECT_TRUE(make()->atLogin());
    tab->setAtLogin(false);
    EXPECT_FALSE(QFile::exists(entry()));
    EXPECT_FALSE(tab->atLogin());

    // An autostart folder that cannot be made: the warning, and off.
    QFile blocker(home.file(QStringLiteral(".config/autostart")));
    // A plain file will take the folder's name, so the folder can't be made again. rmdir removes
    // only an empty folder, which works because the entry was deleted just before.
    ASSERT_TRUE(QDir(home.file(QStringLiteral(".config"))).rmdir(QStringLiteral("autostart")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    tab->setAtLogin(true);
    EXPECT_FALSE(tab->atLogin());
    // Only the opening words are compared; the reason after the colon is left open.
    EXPECT_TRUE(tab->loginError().startsWith(QStringLiteral("Couldn't change it: "))) << qPrintable(tab->loginError());
    // The page shown again starts without the warning; a change that works
    // clears it too.
    tab->reread();
    EXPECT_EQ(tab->loginError(), QString());
    // Fails a second time on purpose. reread has already cleared the warning, so without a new one
    // the last check could not show that a successful change clears it.
    tab->setAtLogin(true);
    ASSERT_FALSE(tab->loginError().isEmpty());
    ASSERT_TRUE(blocker.remove());
    tab->setAtLogin(true);
    EXPECT_TRUE(tab->atLogin());
    EXPECT_EQ(tab->loginError(), QString());
}

TEST_F(General, TheTourAndTheSetupAreOffered) {
    const auto tab = make();
    EXPECT_EQ(GeneralTab::setupTitle(), "Setup");
    EXPECT_EQ(GeneralTab::setupLabel(), "Show setup");
    tab->showSetup();
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(GeneralTab::tourTitle(), "What it can do");
    EXPECT_EQ(GeneralTab::tourLabel(), "Show me");
    tab->showTour();
    EXPECT_EQ(tours, 1);
    // Still 1: the tour must not set off the setup as well.
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(tab->shortcuts()->cards().size(), 2);
}

TEST_F(General, ThePageDrawsItsCardsOneUnderTheOtherAndItsControlsWork) {
    const auto tab = make();
    // The page sits 20 in from the window's edges on a ground of the window colour, which gives
    // the colour checks below a place outside every card. tab is declared before scene and so
    // outlives the QML that refers to it.
    SettingsScene scene(R"(
        Rectangle {
            width: 560
            height: 1200
            color: Look.window
            GeneralPage {
                objectName: "page"
                x: 20
                y: 20
                width: 520
                general: generalTab
            }
        })",
                        560, 1200, QVariantMap{{"generalTab", QVariant::fromValue(tab.get())}});
    const auto find = [&](const char* name) { return scene.find(name); };
    QList<QRectF> frames;
    // Named in the order they must appear from top to bottom; the comparison below and frames[3]
    // rely on it.
    for (const char* name :
         {"placementCard", "wayCard", "updatesCard", "loginCard", "hoverCard", "tourCard", "setupCard"}) {
        QQuickItem* card = find(name);
        ASSERT_NE(card, nullptr) << name;
        ASSERT_TRUE(card->isVisible()) << name;
        frames.append(scene.place(card));
    }
    // Starts at 1 so that each card has one above it. Edges may touch but not overlap.
    for (qsizetype at = 1; at < frames.size(); ++at) {
        EXPECT_GE(frames[at].top(), frames[at - 1].bottom()) << at;
    }
    const QImage page = scene.grab();
    page.save(testsupport::artefactPath("settings", "general"));
    // frames[3] is the login card, sampled 30 in and 8 down from its corner. The point (5, 5) on
    // the next line lies in the 20 wide margin and must show the window instead.
    EXPECT_TRUE(nearColour(page.pixelColor(frames[3].topLeft().toPoint() + QPoint(30, 8)), Look::card()));
    EXPECT_TRUE(nearColour(page.pixelColor(5, 5), Look::window()));

    // "From the top edge" is the placement picker's second segment.
    QQuickItem* topEdge = findItem(find("placementPicker"), QStringLiteral("way1"));
    ASSERT_NE(topEdge, nullptr);
    // From here on the controls are clicked at their drawn centres, so the whole way from the
    // pointer through the QML to the stored setting is tried, which the tests calling the page
    // directly leave out.
    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, scene.place(topEdge).center().toPoint());
    EXPECT_EQ(defaults.string(QStringLiteral("prompter.placement")), "notch");
    EXPECT_EQ(placed, 1);

    QQuickItem* login = find("loginSwitch");
    ASSERT_NE(login, nullptr);
    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, scene.place(login).center().toPoint());
    EXPECT_TRUE(QFile::exists(entry()));
    // The file shows that the click got through; the switch must then show the new state as well,
    // with no warning.
    EXPECT_TRUE(login->property("checked").toBool());
    EXPECT_FALSE(find("loginSwitchWarning")->isVisible());
    scene.grab().save(testsupport::artefactPath("settings", "general-login"));

    QQuickItem* hover = find("hoverSwitch");
    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, scene.place(hover).center().toPoint());
    // Hover opening starts out on in a fresh home, so a single click turns it off.
    EXPECT_FALSE(HoverSetting::enabled(defaults));
    EXPECT_FALSE(hover->property("checked").toBool());

    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, scene.place(find("showSetup")).center().toPoint());
    EXPECT_EQ(setups, 1);
    QTest::mouseClick(scene.window(), Qt::LeftButton, {}, scene.place(find("showTour")).center().toPoint());
    EXPECT_EQ(tours, 1);
}
