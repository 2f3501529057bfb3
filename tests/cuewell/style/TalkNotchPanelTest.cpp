// The talk notch's panel on the test run's display, on the virtual clock
// over the speaking-style model with its fake microphone: where its window
// stands, its state line, going on through both pages to its end, a second
// close, the narration, the microphone's permission hook and that it goes
// back, another window coming forward, the keyboard given back under a
// window manager, an offer whose clip cannot be played on the test run's
// sound server, and the pages drawn open and folded.

#include "Cuewell/onboarding/Narrator.h"
#include "Cuewell/prompter/PanelScreen.h"
#include "Cuewell/style/TalkNotchModel.h"
#include "Cuewell/style/views/TalkNotch.h"
#include "Cuewell/style/views/TalkNotchViewModel.h"
#include "Desktop.h"
#include "PanelPicture.h"
#include "Platform/app/NotchPanelWindow.h"
#include "Platform/app/XcbRequests.h"
#include "Platform/audio/PulseOutputLevel.h"
#include "Platform/audio/PulseSoundClips.h"
#include "Platform/desktop/ActiveWindowWatch.h"
#include "ProgramWindow.h"
#include "SecondClient.h"
#include "SetupScene.h"
#include "TalkFixture.h"
#include "support/FrameTimes.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProcess>
#include <QQuickItem>
#include <QThreadPool>

using namespace std::chrono_literals;

namespace styletests {
namespace {

class TalkNotchPanelTest : public TalkFixture {
public:
    void SetUp() override {
        TalkFixture::SetUp();
        TalkNotchVoice voice;
        voice.prepare = [this](const QString& clip) { prepared.append(clip); };
        voice.say = [this](const QString& clip) {
            said.append(clip);
            return QString();
        };
        voice.stop = [this] { ++stops; };
        TalkNotchAsking asking;
        asking.unasked = [this] { return unasked; };
        asking.request = [this]() -> QCoro::Task<> {
            ++requests;
            unasked = false;
            co_return;
        };
        asking.allowed = [] { return true; };
        notch = std::make_unique<TalkNotch>(defaults, clock, voice, asking);
        notch->placement = [this] { return placement; };
        notch->screens = [this] { return screens; };
        notch->reduceMotion = [] { return false; };
        notch->pointer = [this] { return pointerAt; };
        screens = {screenOf(900)};
    }
    void TearDown() override {
        notch.reset();
        TalkFixture::TearDown();
    }
    static PanelScreen screenOf(double height, double housing = 0) {
        PanelScreen screen;
        screen.name = QStringLiteral("test");
        screen.frame = QRectF(0, 0, 1440, height);
        screen.safeAreaTop = housing;
        screen.statusBarThickness = 32;
        screen.simulatedNotchWidth = 185;
        screen.main = true;
        return screen;
    }
    void open(std::optional<QSizeF> from = std::nullopt) {
        notch->open(*model, from, [this] { ++closed; });
    }
    // Opens the notch in the write way and lets its outline grow open.
    void openToWrite() {
        model->setWay(TalkModel::Way::Write);
        open();
        advance(TalkNotchModel::arriveAfter);
        ASSERT_TRUE(testsupport::runUntil([&] { return notch->panel()->isExposed(); }));
        advance(1s);
        testsupport::drainEvents();
        QQuickItem* shape = item(QStringLiteral("talkNotchShape"));
        ASSERT_NE(shape, nullptr);
        ASSERT_TRUE(testsupport::runUntil([&] { return shape->height() == notch->model()->shape().height(); }));
    }
    // A press and release of the left button on the item of that name, at a
    // point of it, as Qt delivers a click to the panel's window.
    void click(const QString& name, QPointF at) {
        platform::NotchPanelWindow* panel = notch->panel();
        const QPointF scene = item(name)->mapToScene(at);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, scene, panel->mapToGlobal(scene), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(panel, &event);
        }
    }
    // The item of the panel's view of that name, or none.
    QQuickItem* item(const QString& name) const {
        const std::function<QQuickItem*(QQuickItem*)> find = [&find, &name](QQuickItem* under) -> QQuickItem* {
            if (under->objectName() == name) {
                return under;
            }
            for (QQuickItem* child : under->childItems()) {
                if (QQuickItem* found = find(child)) {
                    return found;
                }
            }
            return nullptr;
        };
        return find(notch->panel()->contentItem());
    }

    std::unique_ptr<TalkNotch> notch;
    QString placement = QStringLiteral("notch");
    QList<PanelScreen> screens;
    QPointF pointerAt{5, 890};
    QStringList prepared;
    QStringList said;
    int stops = 0;
    bool unasked = false;
    int requests = 0;
    int closed = 0;
};

}  // namespace

TEST_F(TalkNotchPanelTest, TheWindowKeepsItsLargestSizeAtTheTopCentre) {
    struct Case {
        double screenHeight;
        double housing;
        QString placement;
        QRectF frame;
        double tallest;
    };
    const Case cases[] = {
        {900, 0, "notch", {340, 0, 760, 820}, 760},
        {700, 0, "notch", {340, 0, 760, 660}, 580},
        // The island floats under the housing, or 5 points under the top.
        {900, 32, "island", {340, 36, 760, 820}, 760},
        {900, 0, "island", {340, 5, 760, 820}, 760},
    };
    for (const Case& c : cases) {
        screens = {screenOf(c.screenHeight, c.housing)};
        placement = c.placement;
        open();
        ASSERT_TRUE(notch->showing());
        EXPECT_EQ(notch->frame(), c.frame) << c.screenHeight << " " << qPrintable(c.placement);
        EXPECT_DOUBLE_EQ(notch->model()->tallest(), c.tallest);
        notch->model()->onDone();
        advance(TalkNotch::closing);
        EXPECT_FALSE(notch->showing());
    }
    EXPECT_EQ(closed, 4);
}

// Without a camera housing the talk notch comes out of the screen's top
// edge: its first frames, before it grows, draw no band the size of the
// simulated housing. On a white screen, read back from the X server.
TEST_F(TalkNotchPanelTest, TheFirstFramesDrawNoClosedBandWithoutAHousing) {
    walk::Desktop desktop;
    ASSERT_EQ(QProcess::execute("xsetroot", {"-solid", "white"}), 0);
    const QRect area(340, 0, 760, 400);
    ASSERT_TRUE(panelpicture::darkIn(desktop.picture().copy(area)).isEmpty()) << "the screen is white";
    open();
    ASSERT_TRUE(notch->panel());
    platform::NotchPanelWindow& panel = *notch->panel();
    const testsupport::FrameTimes frames(panel);
    ASSERT_NO_FATAL_FAILURE(
        panelpicture::expectNothingDarkInFrames(desktop, panel, frames, area, 3, QStringLiteral("talk-notch")));
    // The notch grows: the pictures see it.
    advance(1s);
    EXPECT_TRUE(
        testsupport::runUntil([&] { return panelpicture::darkIn(desktop.picture().copy(area)).height() > 100; }));
}

TEST_F(TalkNotchPanelTest, TheStateLineFromArrivalToTheEndAndTheContinuationRunsOnce) {
    EXPECT_EQ(notch->state(), "gone");
    open(QSizeF(600, 314));
    EXPECT_EQ(notch->state(), "talk say folded false (600.0, 314.0) through true");
    advance(TalkNotchModel::arriveAfter);
    // The page as high as before any measurement.
    notch->model()->measured(TalkNotchModel::unmeasured, TalkNotchModel::Page::Talk);
    notch->model()->measured(TalkNotchModel::unmeasured, TalkNotchModel::Page::Place);
    advance(0ms);
    EXPECT_EQ(notch->state(), "talk say folded false (628.0, 362.0) through true");
    // Only the outline takes the pointer, and 4 points above it.
    EXPECT_EQ(notch->panel()->panelFrame(), QRectF(406, 0, 628, 362));
    pointerAt = QPointF(720, -2);
    EXPECT_FALSE(notch->through()) << "2 points above the top edge, within the outline, is inside";
    pointerAt = QPointF(1100, 100);
    EXPECT_TRUE(notch->through());

    notch->goOn();
    EXPECT_EQ(notch->model()->page(), TalkNotchModel::Page::Place);
    const QSizeF place = notch->model()->openShape(TalkNotchModel::Page::Place);
    EXPECT_EQ(place.width(), 488);
    EXPECT_EQ(notch->state(), QStringLiteral("place say folded false (488.0, %1.0) through true").arg(place.height()));
    notch->goOn();
    advance(100ms);
    notch->goOn();
    EXPECT_EQ(notch->state(), "place say folded false (213.0, 0.0) through true")
        << "shrinking into the top edge, with no housing to hide a resting band";
    advance(319ms);
    EXPECT_EQ(closed, 0);
    advance(1ms);
    EXPECT_EQ(closed, 1) << "0.42 s after the first close";
    advance(1s);
    EXPECT_EQ(closed, 1) << "a second close runs the continuation no second time";
    EXPECT_EQ(notch->state(), "gone");
    notch->goOn();
}

TEST_F(TalkNotchPanelTest, WithoutAScreenOrWhileShowingTheContinuationRunsAtOnce) {
    screens.clear();
    open();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(notch->state(), "gone");
    screens = {screenOf(900)};
    open();
    TalkNotchModel* first = notch->model();
    int second = 0;
    notch->open(*model, std::nullopt, [&second] { ++second; });
    EXPECT_EQ(second, 1);
    EXPECT_EQ(notch->model(), first) << "the first panel stays";
    first->onDone();
    advance(TalkNotch::closing);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(TalkNotchPanelTest, TheNarrationStartsAfterAMomentOnlyOnAQuietOfferPage) {
    open();
    EXPECT_EQ(prepared, QStringList{"talk"});
    advance(699ms);
    EXPECT_TRUE(said.isEmpty());
    advance(1ms);
    EXPECT_EQ(said, QStringList{"talk"});
    notch->model()->onDone();
    advance(TalkNotch::closing);

    said.clear();
    open();
    advance(100ms);
    notch->goOn();
    advance(1s);
    EXPECT_TRUE(said.isEmpty()) << "a button pressed within 0.7 s keeps it silent";
}

TEST_F(TalkNotchPanelTest, AnOfferWhoseClipCannotBePlayedSaysWhyBesideTheVoiceButton) {
    // The narrator as the program makes it, on the test run's sound server,
    // over a narration whose clip "talk" has no file.
    QTemporaryDir voiceFolder;
    ASSERT_TRUE(voiceFolder.isValid());
    NarrationPart part;
    part.length = 2;
    part.rows = {2};
    part.words = {{"Talk", 0.2, 0.5}, {"now.", 0.6, 1.0}};
    part.who = QStringList{"N"};
    platform::PulseSoundClips clips(QStringLiteral("talk notch test"));
    platform::PulseOutputLevel output;
    Narrator narrator(defaults, {{QStringLiteral("talk"), part}}, voiceFolder.path(), clips, output, clock);
    ASSERT_FALSE(narrator.macSilent()) << "the test run's sound server is heard";
    Narrator* voice = &narrator;
    notch.reset();
    notch = std::make_unique<TalkNotch>(defaults, clock,
                                        TalkNotchVoice{[voice](const QString& clip) { voice->prepare(clip); },
                                                       [voice](const QString& clip) { return voice->say(clip); },
                                                       [voice] { voice->stop(); }, voice},
                                        TalkNotchAsking{});
    notch->placement = [this] { return placement; };
    notch->screens = [this] { return screens; };
    notch->reduceMotion = [] { return false; };
    notch->pointer = [this] { return pointerAt; };

    open();
    advance(TalkNotchModel::arriveAfter);
    QQuickItem* note = findItem(notch->panel()->contentItem(), QStringLiteral("voiceUnheard"));
    ASSERT_TRUE(note);
    EXPECT_FALSE(note->isVisible()) << "nothing is told before the clip is said";
    advance(TalkNotch::speaksAfter);
    QThreadPool::globalInstance()->waitForDone();
    testsupport::drainEvents();
    ASSERT_TRUE(testsupport::runUntil([&] { return note->isVisible(); }));
    const QString tip = note->property("tip").toString();
    EXPECT_TRUE(tip.contains("can't be played") && tip.contains("could not be read")) << tip.toStdString();
    EXPECT_EQ(note->property("text").toString(), "Voice can't play");
    QQuickItem* title = findItem(notch->panel()->contentItem(), QStringLiteral("offerTitle"));
    ASSERT_TRUE(title);
    const QRectF noteRect = note->mapRectToScene(QRectF(0, 0, note->width(), note->height()));
    const QRectF titleRect = title->mapRectToScene(QRectF(0, 0, title->implicitWidth(), title->height()));
    EXPECT_FALSE(noteRect.intersects(titleRect)) << "the note leaves the title whole";

    // With the voice off the button says "Sound off" and the note goes;
    // going on to the placement page stops the narration and its note.
    narrator.setMuted(true);
    ASSERT_TRUE(testsupport::runUntil([&] { return !note->isVisible(); }));
    narrator.setMuted(false);
    ASSERT_TRUE(testsupport::runUntil([&] { return note->isVisible(); }));
    notch->model()->place();
    EXPECT_TRUE(notch->model()->unheard().isEmpty()) << "the narration stopped with the offer";
    notch.reset();
}

TEST_F(TalkNotchPanelTest, ThePermissionIsAskedFoldedAndTheHookGoesBackOnClose) {
    bool earlierRan = false;
    model->microphoneAllowed = [&earlierRan]() -> QCoro::Task<bool> {
        earlierRan = true;
        co_return true;
    };
    open();
    advance(TalkNotchModel::arriveAfter);
    unasked = true;
    model->record();
    testsupport::drainEvents();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(notch->model()->folded());
    EXPECT_EQ(notch->model()->waiting(), "The system is asking…");
    advance(TalkNotchModel::unfoldAfterAsking);
    testsupport::drainEvents();
    EXPECT_FALSE(notch->model()->folded());
    EXPECT_EQ(model->phase(), TalkModel::Phase::Recording);
    EXPECT_FALSE(earlierRan);

    notch->goOn();
    notch->goOn();
    advance(TalkNotch::closing);
    EXPECT_EQ(model->phase(), TalkModel::Phase::Idle) << "closing cancels the recording";
    model->record();
    testsupport::drainEvents();
    EXPECT_TRUE(earlierRan) << "the model asks as it did before the panel";
    model->cancel();
}

TEST_F(TalkNotchPanelTest, AnotherWindowComingForwardFoldsItOnlyWhileNothingIsRecorded) {
    open();
    advance(TalkNotchModel::arriveAfter);
    const qint64 other = QCoreApplication::applicationPid() + 1;
    notch->activated(11, QCoreApplication::applicationPid());
    EXPECT_FALSE(notch->model()->folded()) << "this program's own window";
    recording();
    notch->activated(12, other);
    EXPECT_FALSE(notch->model()->folded()) << "not while recording";
    model->cancel();
    testsupport::drainEvents();
    notch->activated(13, std::nullopt);
    EXPECT_TRUE(notch->model()->folded()) << "a window that names no process";
    EXPECT_EQ(notch->state(), "talk say folded true (290.0, 64.0) through true");
    notch->model()->unfold();
    notch->activated(12, other);
    EXPECT_TRUE(notch->model()->folded());
}

// The window the panel handed the keyboard back to comes forward through
// the panel's own doing; any other window is the user going elsewhere.
TEST_F(TalkNotchPanelTest, TheWindowGivenTheKeyboardBackDoesNotFoldIt) {
    open();
    advance(TalkNotchModel::arriveAfter);
    const qint64 other = QCoreApplication::applicationPid() + 1;
    emit notch->panel()->keyboardGivenBack(21);
    notch->activated(21, other);
    EXPECT_FALSE(notch->model()->folded()) << "the window given the keyboard";
    notch->activated(21, other);
    EXPECT_TRUE(notch->model()->folded()) << "the same window coming forward again is the user's doing";

    notch->model()->unfold();
    emit notch->panel()->keyboardGivenBack(21);
    notch->activated(22, other);
    EXPECT_TRUE(notch->model()->folded()) << "another window than the one given the keyboard";

    // Given back to no window, the window manager chooses the window.
    notch->model()->unfold();
    emit notch->panel()->keyboardGivenBack(platform::PanelKeyboardFocus::noWindow);
    notch->activated(23, other);
    EXPECT_FALSE(notch->model()->folded()) << "the window the window manager chose";
    notch->activated(24, other);
    EXPECT_TRUE(notch->model()->folded()) << "the next window is the user's doing";
}

// A press on the editor of the write way gives the panel the keyboard, as
// typing there needs.
TEST_F(TalkNotchPanelTest, APressOnTheEditorTakesTheKeyboard) {
    ASSERT_NO_FATAL_FAILURE(openToWrite());
    ASSERT_NE(item(QStringLiteral("styleEditor")), nullptr);
    click(QStringLiteral("styleEditor"), QPointF(20, 10));
    EXPECT_TRUE(testsupport::runUntil([&] { return notch->panel()->typing(); })) << "the editor never got the keyboard";
}

// The talk notch under openbox, with windows of other programs behind it.
class TalkNotchUnderAWindowManager : public TalkNotchPanelTest {
public:
    void SetUp() override {
        TalkNotchPanelTest::SetUp();
        const QString started = desktop.startWindowManager();
        ASSERT_TRUE(started.isEmpty()) << started.toStdString();
    }
    // Until the window manager shows the window of that title and makes it
    // the active one, as a click on it in a taskbar does.
    bool broughtForward(const QString& title) {
        return testsupport::runUntil([&] { return !desktop.windowPlace(title).isEmpty(); }) && desktop.restore(title) &&
               testsupport::runUntil([&] { return desktop.activeTitle() == title; });
    }
    // A click of the left button on the item of that name, at a point of
    // it, through the X server as the user's hand makes it. The pointer
    // goes there, and the button is pressed once the server puts the
    // pointer in the panel's window there: the window takes clicks only
    // where its input shape and its drawn outline (its bounding shape) both
    // cover the point, and the drawn outline follows the frames drawn, which
    // on a busy machine come well after the outline's size in the scene.
    void clickOnScreen(const QString& name, QPointF at) {
        const auto window = static_cast<xcb_window_t>(notch->panel()->winId());
        const QPoint point = notch->panel()->mapToGlobal(item(name)->mapToScene(at)).toPoint();
        desktop.moveTo(point);
        ASSERT_TRUE(testsupport::runUntil([&] { return pointerWindow() == window; }))
            << "the X server never gave the pointer at " << point.x() << "," << point.y()
            << " to the notch; its input shape " << rectangles(server.inputShape(window)) << ", drawn "
            << rectangles(server.boundingShape(window));
        desktop.click(point);
    }
    // The window the X server puts the pointer in: the deepest one under it.
    xcb_window_t pointerWindow() const {
        xcb_window_t under = server.root();
        for (;;) {
            const auto reply = platform::xcb::own(
                xcb_query_pointer_reply(server.connection(), xcb_query_pointer(server.connection(), under), nullptr));
            if (!reply || reply->child == XCB_NONE) {
                return reply ? under : XCB_NONE;
            }
            under = reply->child;
        }
    }
    static std::string rectangles(const QList<QRect>& parts) {
        QString text;
        QDebug(&text) << parts;
        return text.toStdString();
    }

    walk::Desktop desktop;
    SecondClient server;
};

// The user typed in the notch's editor, taking the keyboard from the
// meeting's window, which then closed; a press on the notch's title gives
// the keyboard back (both presses through the X server). No window the
// panel knows can take it, as openbox names the panel active while it has
// the keyboard: the keys go to no window, and the window manager makes the
// notes active. That is the panel's doing, and the notch stays open; a
// window the user brings forward then folds it.
TEST_F(TalkNotchUnderAWindowManager, TheKeyboardGivenBackToNoWindowLeavesItOpen) {
    ProgramWindow notes(QStringLiteral("Notes"), QRect(1250, 300, 500, 300));
    ProgramWindow meeting(QStringLiteral("The meeting"), QRect(1300, 350, 500, 300));
    ASSERT_TRUE(notes.connected() && meeting.connected());
    ASSERT_TRUE(broughtForward(QStringLiteral("Notes")));
    ASSERT_TRUE(broughtForward(QStringLiteral("The meeting")));
    ASSERT_NO_FATAL_FAILURE(openToWrite());
    // The activations the desktop tells, read from Qt's connection as the
    // notch's own watch reads them.
    platform::ActiveWindowWatch watch;
    QList<quint32> activated;
    QObject::connect(&watch, &platform::ActiveWindowWatch::activated, &watch,
                     [&activated](quint32 window) { activated.append(window); });

    ASSERT_NO_FATAL_FAILURE(clickOnScreen(QStringLiteral("styleEditor"), QPointF(20, 10)));
    ASSERT_TRUE(testsupport::runUntil([&] {
        return notch->panel()->typing() && desktop.keyboardWindow() == notch->panel()->winId();
    })) << "the editor has the keyboard";
    meeting.destroy();
    ASSERT_TRUE(testsupport::runUntil([&] { return desktop.windowPlace(QStringLiteral("The meeting")).isEmpty(); }));
    const qsizetype before = activated.size();
    ASSERT_NO_FATAL_FAILURE(clickOnScreen(QStringLiteral("offerTitle"), QPointF(10, 10)));
    ASSERT_TRUE(testsupport::runUntil([&] {
        return activated.size() > before && desktop.activeTitle() == QStringLiteral("Notes") && notes.focused();
    })) << "keys go to "
        << desktop.keyboardTitle().toStdString();
    EXPECT_FALSE(notch->model()->folded()) << "the window manager's choice folded the notch";

    ASSERT_TRUE(desktop.openOtherApp(QStringLiteral("The call"), QRect(1200, 500, 400, 300)));
    ASSERT_TRUE(testsupport::runUntil([&] { return notch->model()->folded(); }))
        << "the window the user brought forward left it open";
}

// The view over a model of the panel's own, drawn in a window.
class TalkNotchViewTest : public TalkFixture {
public:
    void TearDown() override {
        scene.reset();
        viewModel.reset();
        notch.reset();
        TalkFixture::TearDown();
    }
    void show(bool still) {
        notch = std::make_unique<TalkNotchModel>(*model, TalkNotchModel::Screen{32, false, 185, 900}, clock);
        notch->still = still;
        notch->setOpened(true);
        viewModel = std::make_unique<TalkNotchViewModel>(*notch, nullptr);
        SceneLook look;
        look.isStatic = still;
        scene = std::make_unique<SetupScene>(QUrl("qrc:/qt/qml/Cuewell/style/views/TalkNotchView.qml"),
                                             QVariantMap{{"model", QVariant::fromValue(viewModel.get())}},
                                             QSize(700, 760), look);
        advance(0ms);
    }
    QQuickItem* item(const char* name) const { return scene->find(name); }

    std::unique_ptr<TalkNotchModel> notch;
    std::unique_ptr<TalkNotchViewModel> viewModel;
    std::unique_ptr<SetupScene> scene;
};

TEST_F(TalkNotchViewTest, ThePagesOpenAndFolded) {
    show(true);
    notch->place();
    EXPECT_EQ(notch->page(), TalkNotchModel::Page::Place);
    EXPECT_DOUBLE_EQ(item("talkNotchShape")->width(), 488);
    EXPECT_TRUE(item("stopYou")->property("isLit").toBool()) << "drawn still, the whole path is lit";
    EXPECT_EQ(item("placeTitle")->property("text").toString(), "Whenever you like");
    SetupScene::keep(scene->grab(), "talk-notch-place");
}

TEST_F(TalkNotchViewTest, TheOfferPageAndThePill) {
    show(true);
    EXPECT_DOUBLE_EQ(item("talkNotchShape")->width(), 628);
    EXPECT_DOUBLE_EQ(item("talkNotchContent")->opacity(), 1);
    EXPECT_EQ(item("offerTitle")->property("text").toString(), "One more thing: how do you talk?");
    EXPECT_EQ(item("goOn")->property("text").toString(), "Not now");
    EXPECT_GT(item("talkNotchShape")->height(), 362) << "the outline fits the page's measured height";
    SetupScene::keep(scene->grab(), "talk-notch-offer");

    notch->fold();
    EXPECT_DOUBLE_EQ(item("talkNotchShape")->width(), 290);
    EXPECT_DOUBLE_EQ(item("talkNotchContent")->opacity(), 0);
    EXPECT_DOUBLE_EQ(item("talkNotchPill")->opacity(), 1);
    EXPECT_FALSE(item("talkNotchContent")->isEnabled()) << "the folded content takes no clicks";
    EXPECT_EQ(item("pillText")->property("text").toString(), "Go on");
    scene->click(item("talkNotchPill"));
    EXPECT_FALSE(notch->folded());
    notch->fold();
    SetupScene::keep(scene->grab(), "talk-notch-folded");
}

}  // namespace styletests
