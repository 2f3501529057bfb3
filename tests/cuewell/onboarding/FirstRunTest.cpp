// A first run: the real program started on a fresh home opens "Welcome to
// Tavro" at 640 by 620 on the test run's display; in the application, going
// through the setup with a linked provider ends on the prompter, a setup
// left half-way resumes where it was, and under the walk's window manager
// (openbox), with real clicks and keys, the window minimised from its title
// bar comes back when opened again, and Escape closes a menu but never the
// window or what was typed in it.

#include "Desktop.h"
#include "FakeNarrationAudio.h"
#include "PanelPicture.h"
#include "SettingsScene.h"

#include "Cuewell/ai/Connections.h"
#include "Cuewell/ai/PrompterHost.h"
#include "Cuewell/onboarding/IntroModel.h"
#include "Cuewell/onboarding/Narrator.h"
#include "Cuewell/onboarding/OnboardingStep.h"
#include "Cuewell/onboarding/views/OnboardingViewModel.h"
#include "Cuewell/shell/views/AppDelegate.h"
#include "Platform/app/KeyedWindow.h"
#include "Platform/clock/Clock.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/keychain/KeyStore.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "support/EventLoop.h"

#include <xcb/xcb.h>

#include <QCoro/QCoroTask>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

struct TopWindow {
    QString title;
    QSize size;
};

// The top-level windows on the display with their titles and sizes, as a
// window manager would read them.
QList<TopWindow> topWindows() {
    QList<TopWindow> windows;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return windows;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const auto atom = [&](const char* name) {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return found;
    };
    const xcb_atom_t netName = atom("_NET_WM_NAME");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, screen->root), nullptr);
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int index = 0; index < xcb_query_tree_children_length(tree); ++index) {
            xcb_get_property_reply_t* name = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, children[index], netName, utf8, 0, 256), nullptr);
            xcb_get_geometry_reply_t* geometry =
                xcb_get_geometry_reply(connection, xcb_get_geometry(connection, children[index]), nullptr);
            if (name && geometry && xcb_get_property_value_length(name) > 0) {
                windows.append({QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(name)),
                                                  xcb_get_property_value_length(name)),
                                QSize(geometry->width, geometry->height)});
            }
            free(name);
            free(geometry);
        }
        free(tree);
    }
    xcb_disconnect(connection);
    return windows;
}

}  // namespace

TEST(FirstRun, TheProgramOnAFreshHomeOpensTheSetupWindow) {
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        environment.remove(folder);
    }
    environment.insert("XDG_RUNTIME_DIR", home.filePath("run"));
    QDir().mkpath(home.filePath("run"));
    QFile::setPermissions(home.filePath("run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Without OpenGL, as the other tests of the real program.
    environment.insert("QT_QUICK_BACKEND", "software");
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProgram(QStringLiteral(TAVRO_BINARY));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start();
    ASSERT_TRUE(program.waitForStarted());
    std::optional<TopWindow> setup;
    testsupport::runUntil([&] {
        for (const TopWindow& window : topWindows()) {
            if (window.title == "Welcome to Tavro") {
                setup = window;
            }
        }
        return setup.has_value() || program.state() == QProcess::NotRunning;
    });
    ASSERT_TRUE(setup.has_value()) << "no window titled \"Welcome to Tavro\" opened";
    EXPECT_EQ(setup->size, QSize(640, 620));
    program.terminate();
    EXPECT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

namespace {

class FirstRunInApp : public ::testing::Test {
protected:
    void SetUp() override {
        platform::KeyStore::setShared(&store);
        QCoro::waitFor(Connections::load());
        // The keys are kept under the program's keychain service, which
        // the launch names.
        AppDelegate::installHooks();
        delegate = std::make_unique<AppDelegate>(defaults);
        delegate->terminate = [] {};
        delegate->exit = [](int) {};
        delegate->narrator = [this]() -> Narrator& { return narrator; };
    }
    void TearDown() override {
        delegate.reset();
        testsupport::drainEvents();
        PrompterHost::makePanel = nullptr;
        platform::KeyStore::setShared(nullptr);
        QCoro::waitFor(Connections::load());
    }
    OnboardingViewModel* setupView() {
        platform::KeyedWindow* window = delegate->windows().window("setup");
        if (!window || !window->rootObject()) {
            return nullptr;
        }
        return window->rootObject()->property("setup").value<OnboardingViewModel*>();
    }

    platform::MemoryKeyStore store;
    platform::Defaults& defaults = platform::Defaults::standard();
    // The tour's narrator, on clips that make no sound.
    FakeSoundClips clips;
    FakeOutputLevel output;
    Narrator narrator{defaults, {}, std::nullopt, clips, output, platform::Clock::shared()};
    std::unique_ptr<AppDelegate> delegate;
};

}  // namespace

TEST_F(FirstRunInApp, GoingThroughTheSetupWithALinkedProviderEndsOnThePrompter) {
    ASSERT_TRUE(QCoro::waitFor(Connections::setKey(Provider::claude, QStringLiteral("sk-ant-test"))).ok());
    QCoro::waitFor(delegate->launch({}));
    OnboardingViewModel* view = setupView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(delegate->windows().window("setup")->title(), "Welcome to Tavro");
    for (int press = 0; press < 4; ++press) {
        view->main();
    }
    EXPECT_EQ(defaults.integer("cuewell.setupStep"), 4);
    EXPECT_FALSE(delegate->prompter().shown());
    view->main();
    EXPECT_TRUE(defaults.flag("cuewell.onboarded"));
    // The window fades out, closes, and the introduction plays; skipped
    // (as the open-or-hide action would), it hands over to the tour;
    // closed (as its Escape key would), that hands over to the prompter.
    ASSERT_TRUE(testsupport::runUntil([&] { return delegate->introShowing(); }));
    EXPECT_TRUE(delegate->intro().model()->goesOn);
    delegate->togglePrompter();
    ASSERT_TRUE(testsupport::runUntil([&] { return delegate->tourShowing(); }));
    EXPECT_TRUE(delegate->tour().model().goesOn);
    delegate->tour().model().close();
    // The talk notch follows the tour; gone on through its two pages, it
    // hands over to the prompter.
    ASSERT_TRUE(testsupport::runUntil([&] { return delegate->talkNotchShowing(); }));
    delegate->talkNotch().goOn();
    delegate->talkNotch().goOn();
    ASSERT_TRUE(testsupport::runUntil([&] { return delegate->prompter().shown(); }));
    EXPECT_EQ(delegate->windows().window("setup"), nullptr);
}

TEST_F(FirstRunInApp, ASetupClosedHalfWayResumesThereAndItsEndOpensThePrompter) {
    ASSERT_TRUE(QCoro::waitFor(Connections::setKey(Provider::claude, QStringLiteral("sk-ant-test"))).ok());
    QCoro::waitFor(delegate->launch({}));
    ASSERT_NE(setupView(), nullptr);
    setupView()->main();
    setupView()->main();
    delegate->windows().close("setup");
    testsupport::drainEvents();
    EXPECT_FALSE(defaults.flag("cuewell.onboarded"));

    delegate->reopen();
    ASSERT_NE(setupView(), nullptr);
    EXPECT_EQ(setupView()->step(), 2);
    setupView()->onboarding().setStep(OnboardingStep::ready);
    setupView()->main();
    ASSERT_TRUE(testsupport::runUntil([&] { return delegate->introShowing(); }));
    delegate->togglePrompter();
    ASSERT_TRUE(testsupport::runUntil([&] { return delegate->tourShowing(); }));
    delegate->tour().model().close();
    // The talk notch follows the tour; gone on through its two pages, it
    // hands over to the prompter.
    ASSERT_TRUE(testsupport::runUntil([&] { return delegate->talkNotchShowing(); }));
    delegate->talkNotch().goOn();
    delegate->talkNotch().goOn();
    ASSERT_TRUE(testsupport::runUntil([&] { return delegate->prompter().shown(); }));
    EXPECT_TRUE(defaults.flag("cuewell.onboarded"));
}

namespace {

// Where an item of a window stands on the screen, and its middle.
QPoint middleOf(const QQuickItem* item) {
    return panelpicture::placeOf(item).center();
}

// Whether the item is on screen: visible, with no hidden or see-through
// item above it.
bool showing(const QQuickItem* item) {
    for (const QQuickItem* at = item; at; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() < 0.99) {
            return false;
        }
    }
    return true;
}

// The popup a control opens, none when it has none.
QObject* popupOf(QObject* control) {
    for (QObject* child : control->findChildren<QObject*>()) {
        if (child->inherits("QQuickPopup")) {
            return child;
        }
    }
    return nullptr;
}

class SetupWindowOnADesktop : public FirstRunInApp {
protected:
    void SetUp() override {
        FirstRunInApp::SetUp();
        const QString started = desktop.startWindowManager();
        ASSERT_TRUE(started.isEmpty()) << started.toStdString();
        QCoro::waitFor(delegate->launch({}));
        window = delegate->windows().window("setup");
        ASSERT_TRUE(window);
        ASSERT_TRUE(testsupport::runUntil([&] { return drawn(); }));
    }
    // The window is on the screen, faded in, and its page drawn there.
    bool drawn() const {
        return window->isExposed() && window->opacity() > 0.99 &&
               panelpicture::litPixels(desktop.picture(), window->geometry()) > 500;
    }
    QQuickItem* item(const char* name) const { return findItem(window->contentItem(), QString::fromLatin1(name)); }
    // Shows the step and waits until its page has slid in.
    void goTo(OnboardingStep step, const char* page) {
        setupView()->onboarding().setStep(step);
        ASSERT_TRUE(testsupport::runUntil([&] {
            QQuickItem* pages = item("pages");
            return item(page) && !pages->property("busy").toBool();
        }));
    }
    // The first item of that name that is on screen; none when none is.
    QQuickItem* shown(const char* name) const { return shownUnder(window->contentItem(), QString::fromLatin1(name)); }
    static QQuickItem* shownUnder(QQuickItem* root, const QString& name) {
        for (QQuickItem* child : root->childItems()) {
            if (child->objectName() == name && showing(child)) {
                return child;
            }
            if (QQuickItem* found = shownUnder(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    void clickOn(const char* name) {
        QQuickItem* target = nullptr;
        ASSERT_TRUE(testsupport::runUntil([&] { return (target = shown(name)) != nullptr; }))
            << name << " never showed";
        desktop.click(middleOf(target));
    }
    // Presses Escape and lets the window take it.
    void escape() {
        desktop.key(QStringLiteral("Escape"));
        testsupport::drainEvents();
    }
    bool stillOpen() const { return delegate->windows().window("setup") == window && window->isVisible(); }

    walk::Desktop desktop;
    platform::KeyedWindow* window = nullptr;
};

}  // namespace

TEST_F(SetupWindowOnADesktop, MinimisedFromItsTitleBarItComesBackDrawnWhenOpenedAgain) {
    // openbox's title bar ends in iconify, maximise and close; iconify is
    // the third button from the right, in the middle of the bar's height.
    const QRect client = window->geometry();
    const QMargins frame = window->frameMargins();
    ASSERT_GT(frame.top(), 10) << "the window manager gave the window a title bar";
    desktop.click(QPoint(client.right() - 44, client.top() - frame.top() / 2));
    ASSERT_TRUE(testsupport::runUntil([&] { return window->windowStates().testFlag(Qt::WindowMinimized); }))
        << "the title bar's minimise minimises the window";
    EXPECT_TRUE(stillOpen()) << "a minimised window is still open";

    delegate->reopen();
    ASSERT_TRUE(testsupport::runUntil([&] { return !window->windowStates().testFlag(Qt::WindowMinimized); }))
        << "opening the setup again brings the window back";
    EXPECT_EQ(delegate->windows().window("setup"), window) << "the same window, on the page it was on";
    ASSERT_TRUE(testsupport::runUntil([&] { return drawn(); })) << "and draws its page again";
}

TEST_F(SetupWindowOnADesktop, EscapeClosesAMenuButNeverTheWindowOrWhatWasTyped) {
    struct Page {
        OnboardingStep step;
        const char* name;
    };
    const Page pages[] = {{OnboardingStep::welcome, "welcomePage"},
                          {OnboardingStep::connect, "connectPage"},
                          {OnboardingStep::permissions, "permissionsPage"},
                          {OnboardingStep::languages, "languagesPage"},
                          {OnboardingStep::ready, "readyPage"}};
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        goTo(page.step, page.name);
        desktop.click(window->geometry().topLeft() + QPoint(20, 20));
        escape();
        EXPECT_TRUE(stillOpen());
        EXPECT_EQ(setupView()->step(), page.step.rawValue()) << "the page stays";
    }

    // A key typed on the connect page stays in its field.
    goTo(OnboardingStep::connect, "connectPage");
    clickOn("header");
    clickOn("switchLink");
    clickOn("input");
    desktop.type(QStringLiteral("typed words"));
    QQuickItem* input = shown("input");
    ASSERT_TRUE(input);
    ASSERT_TRUE(testsupport::runUntil([&] { return input->property("text").toString() == "typed words"; }));
    escape();
    EXPECT_TRUE(stillOpen());
    EXPECT_EQ(input->property("text").toString(), "typed words");

    // The language list closes first; the window stays after it.
    goTo(OnboardingStep::languages, "languagesPage");
    QQuickItem* mine = item("mineButton");
    ASSERT_TRUE(mine);
    QObject* list = popupOf(mine);
    ASSERT_TRUE(list);
    clickOn("mineButton");
    ASSERT_TRUE(testsupport::runUntil([&] { return list->property("opened").toBool(); }));
    escape();
    ASSERT_TRUE(testsupport::runUntil([&] { return !list->property("visible").toBool(); }))
        << "Escape closes the open list";
    EXPECT_TRUE(stillOpen());
    escape();
    EXPECT_TRUE(stillOpen());
    EXPECT_EQ(setupView()->step(), OnboardingStep(OnboardingStep::languages).rawValue());
}
