// The setup window: its size and footer on every page, the connect page
// that waits for a linked provider, permission rows that follow the system
// within a second, the ready page's box and tips, how Start ends it, the
// language lists, every page drawn in both schemes, live and still, without
// a warning, and every page drawn in full once it has slid in.

#include "SetupFixture.h"
#include "SetupScene.h"

#include "Cuewell/hearing/PrompterLanguage.h"
#include "Cuewell/onboarding/views/OnboardingViewModel.h"
#include "Cuewell/onboarding/views/PermissionRowModel.h"
#include "Cuewell/onboarding/views/SetupWindow.h"
#include "Cuewell/settings/views/Look.h"
#include "Cuewell/style/views/LanguagesModel.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QKeyEvent>

#include <algorithm>
#include <functional>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using Scheme = platform::DesktopAppearance::ColorScheme;

namespace {

class SetupWindowTest : public SetupFixture {
protected:
    // The window on the given page.
    std::unique_ptr<SetupScene> open(OnboardingStep step, SetupScene::Look look = {}) {
        Onboarding& setup = make();
        setup.setStep(step);
        setup.onFinish = [this](bool introduction) { finished.append(introduction); };
        setup.openShortcut = [this] { return openShortcut; };
        model = std::make_unique<OnboardingViewModel>(setup, nullptr);
        return std::make_unique<SetupScene>(SetupWindow::view(), SetupWindow::properties(model.get()),
                                            SetupWindow::size(), look);
    }
    QString text(SetupScene& scene, const char* name) { return scene.find(name)->property("text").toString(); }
    // Waits until the page of that name has slid in.
    void settle(SetupScene& scene, const char* page) {
        ASSERT_TRUE(testsupport::runUntil([&] {
            QQuickItem* pages = scene.find("pages");
            return scene.find(page) && !pages->property("busy").toBool();
        }));
    }
    void pressReturn(SetupScene& scene) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(scene.window(), &press);
        testsupport::drainEvents();
    }
    void TearDown() override {
        model.reset();
        SetupFixture::TearDown();
    }

    std::unique_ptr<OnboardingViewModel> model;
    QList<bool> finished;
    std::optional<QString> openShortcut;
};

}  // namespace

TEST_F(SetupWindowTest, TheWindowOpensOnWelcomeAtItsSizeWithTheFirstPagesFooter) {
    EXPECT_EQ(SetupWindow::key(), "setup");
    EXPECT_EQ(SetupWindow::title(), "Welcome to Tavro");
    EXPECT_EQ(SetupWindow::size(), QSize(640, 620));
    auto scene = open(OnboardingStep::welcome);
    EXPECT_EQ(scene->root()->width(), 640);
    EXPECT_EQ(scene->root()->height(), 620);
    EXPECT_EQ(scene->find("footer")->height(), 78);
    ASSERT_NE(scene->find("welcomePage"), nullptr);
    EXPECT_EQ(text(*scene, "name"), "Tavro");
    EXPECT_EQ(text(*scene, "promise"), "The right words under your camera, the moment they ask.");
    EXPECT_EQ(scene->find("facts")->width(), 520);
    for (const char* fact : {"fact0", "fact1", "fact2", "fact3"}) {
        EXPECT_EQ(scene->find(fact)->size(), QSizeF(254, 114)) << fact;
    }
    // No window can be kept out of a whole-screen share here.
    const QVariantMap seen = OnboardingViewModel::facts().at(2).toMap();
    EXPECT_EQ(seen.value("title").toString(), "Not in your video");
    EXPECT_EQ(seen.value("detail").toString(), "The camera doesn't see it. Share a window, not the whole screen.");

    EXPECT_FALSE(scene->find("back")->isVisible());
    EXPECT_FALSE(scene->find("skip")->isVisible()) << "the introduction is skipped only from the ready page";
    EXPECT_EQ(scene->find("main")->property("text").toString(), "Get started");
    EXPECT_EQ(scene->find("mainSymbol")->property("name").toString(), "arrow.right");
    EXPECT_TRUE(scene->find("main")->isEnabled());
    EXPECT_GE(scene->find("main")->width(), 96);
    EXPECT_EQ(scene->find("main")->height(), 36);
    EXPECT_EQ(text(*scene, "counter"), "Step 1 of 5 · Welcome");
    const QList<double> widths{20, 6, 6, 6, 6};
    const QList<double> opacities{1, 0.16, 0.16, 0.16, 0.16};
    for (int dot = 0; dot < 5; ++dot) {
        QQuickItem* item = scene->find(QByteArray("dot" + QByteArray::number(dot)).constData());
        EXPECT_EQ(item->width(), widths[dot]);
        EXPECT_DOUBLE_EQ(item->opacity(), opacities[dot]);
    }
    EXPECT_TRUE(model->counting());
}

TEST_F(SetupWindowTest, ConnectWaitsForALinkedProviderAndReturnActsLikeTheMainButton) {
    auto scene = open(OnboardingStep::welcome);
    pressReturn(*scene);
    EXPECT_EQ(onboarding->step(), OnboardingStep::connect);
    settle(*scene, "connectPage");
    EXPECT_EQ(text(*scene, "headerTitle"), "Connect your AI");
    EXPECT_EQ(text(*scene, "counter"), "Step 2 of 5 · Your AI");
    QQuickItem* main = scene->find("main");
    EXPECT_EQ(main->property("text").toString(), "Continue");
    EXPECT_FALSE(main->isEnabled());
    EXPECT_EQ(model->mainHelp(), "Connect one AI first");
    EXPECT_TRUE(scene->find("back")->isVisible());

    scene->click(main);
    pressReturn(*scene);
    EXPECT_EQ(onboarding->step(), OnboardingStep::connect) << "nothing moves while no AI is linked";

    linkAProvider();
    testsupport::drainEvents();
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(model->mainHelp(), "");
    scene->click(main);
    EXPECT_EQ(onboarding->step(), OnboardingStep::permissions);
    settle(*scene, "permissionsPage");
    EXPECT_EQ(text(*scene, "counter"), "Step 3 of 5 · Permissions");
    EXPECT_TRUE(model->forward());

    scene->click(scene->find("back"));
    EXPECT_EQ(onboarding->step(), OnboardingStep::connect);
    EXPECT_FALSE(model->forward()) << "the page comes back from the leading edge";
}

TEST_F(SetupWindowTest, PermissionRowsShowTheSystemsChangeWithinASecond) {
    testsupport::FakeClock clock;
    system->facts.sound = platform::SoundServerState{true, {}, {"speakers.monitor"}};
    system->facts.soundSettings = true;
    auto scene = open(OnboardingStep::permissions);
    looked();
    settle(*scene, "row_microphone");
    EXPECT_EQ(text(*scene, "headerTitle"), "Let it hear the call");
    EXPECT_EQ(text(*scene, "headerDetail"),
              "Linux asks no leave for these: each row shows what this computer has. All three are optional — here is "
              "what each one is for.");
    QQuickItem* microphone = scene->find("row_microphone");
    QQuickItem* warning = findItem(microphone, "warning");
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(
        warning->property("text").toString(),
        "No microphone was found: your own words aren't followed. Plug one in, or pick it in the sound settings.");
    EXPECT_EQ(warning->property("color").value<QColor>(), Look::warn());
    EXPECT_TRUE(findItem(microphone, "openSettings")->isVisible());
    EXPECT_EQ(findItem(microphone, "openSettings")->property("text").toString(), "Open Sound Settings");
    EXPECT_TRUE(scene->find("main")->isEnabled()) << "no permission is required";

    // A microphone is plugged in: the next second's look shows it.
    allowEverything();
    clock.advance(1s);
    looked();
    testsupport::drainEvents();
    EXPECT_FALSE(warning->isVisible());
    QQuickItem* pill = findItem(microphone, "pill");
    EXPECT_TRUE(pill->isVisible());
    EXPECT_EQ(pill->property("text").toString(), "Allowed");
    EXPECT_EQ(onboarding->tick(), 1);
    for (const char* row : {"row_speech", "row_screen"}) {
        EXPECT_TRUE(findItem(scene->find(row), "pill")->isVisible()) << row;
    }
}

TEST(PermissionRowFace, EachStateShowsItsControlAndASpeechLanguageWithoutAModelGoesToTheCloud) {
    using State = Permission::State;
    using Control = PermissionControls::Control;
    const PermissionRowFace allowed = PermissionRowFace::of(Permission::screen, State::allowed);
    EXPECT_EQ(allowed.title, "Call sound and screen");
    EXPECT_EQ(allowed.symbol, "rectangle.on.rectangle");
    EXPECT_EQ(allowed.control, Control::Pill);
    EXPECT_EQ(allowed.pillText, "Allowed");
    EXPECT_EQ(allowed.pillColor, Look::good());
    EXPECT_TRUE(allowed.warning.isEmpty());

    EXPECT_EQ(PermissionRowFace::of(Permission::microphone, State::notAsked).control, Control::Allow);
    const PermissionRowFace speech = PermissionRowFace::of(Permission::speech, State::allowed);
    EXPECT_EQ(speech.purpose,
              "Turns speech into words: on this computer where a speech model has your language, otherwise through "
              "the ElevenLabs transcriber with your key. No recording is kept.");

    const PermissionRowFace cloud =
        PermissionRowFace::of(Permission::speech, State::denied, {.unheard = {"Turkish", "German"}, .cloud = true});
    EXPECT_EQ(cloud.control, Control::Pill);
    EXPECT_EQ(cloud.pillText, "ElevenLabs");
    EXPECT_EQ(cloud.warning,
              "This computer has no speech model for Turkish and German: it is heard through the ElevenLabs "
              "transcriber.");

    // Before ElevenLabs hearing is picked with its key, nothing hears them.
    const PermissionRowFace unheard =
        PermissionRowFace::of(Permission::speech, State::denied, {.unheard = {"Turkish", "German"}});
    EXPECT_EQ(unheard.control, Control::None);
    EXPECT_TRUE(unheard.pillText.isEmpty());
    EXPECT_EQ(unheard.warning,
              "This computer has no speech model for Turkish and German, so calls in it aren't heard. Add an "
              "ElevenLabs key and pick ElevenLabs hearing in the prompter to hear them.");
}

TEST_F(SetupWindowTest, TheSpeechRowSaysALanguageWithoutAModelIsHeardOnlyOnceElevenLabsHearsIt) {
    system->facts.unheardLanguages = {"de-DE"};
    auto scene = open(OnboardingStep::permissions);
    looked();
    settle(*scene, "row_speech");
    QQuickItem* speech = scene->find("row_speech");
    QQuickItem* warning = findItem(speech, "warning");
    QQuickItem* pill = findItem(speech, "pill");
    ASSERT_TRUE(warning && pill);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->property("text").toString(),
              "This computer has no speech model for German, so calls in it aren't heard. Add an ElevenLabs key and "
              "pick ElevenLabs hearing in the prompter to hear them.");
    EXPECT_FALSE(pill->isVisible()) << "no state is claimed for speech nothing hears";

    // A kept key alone hears nothing; with ElevenLabs hearing picked it does.
    prompter.setHasElevenKey(true);
    testsupport::drainEvents();
    EXPECT_FALSE(pill->isVisible());
    prompter.setEngine(HearingEngine::elevenlabs);
    ASSERT_TRUE(testsupport::runUntil([&] { return pill->isVisible(); }));
    EXPECT_EQ(pill->property("text").toString(), "ElevenLabs");
    EXPECT_EQ(warning->property("text").toString(),
              "This computer has no speech model for German: it is heard through the ElevenLabs transcriber.");

    // The key forgotten: the row says so again at once.
    prompter.setHasElevenKey(false);
    ASSERT_TRUE(testsupport::runUntil([&] { return !pill->isVisible(); }));
    EXPECT_TRUE(warning->property("text").toString().contains("aren't heard"));
}

TEST(PermissionRowFace, ARefusedRowSaysWhatIsMissingAndOffersTheSoundSettingsOnlyWhereTheyHelp) {
    using Lack = PermissionFacts::Lack;
    using Control = PermissionControls::Control;
    struct Case {
        Permission permission;
        Lack lack;
        bool soundSettings;
        const char* warning;
        Control control;
    };
    const Case cases[] = {
        {Permission::microphone, Lack::microphone, true,
         "No microphone was found: your own words aren't followed. Plug one in, or pick it in the sound settings.",
         Control::OpenSettings},
        {Permission::microphone, Lack::microphone, false, "No microphone was found: your own words aren't followed.",
         Control::None},
        {Permission::microphone, Lack::soundServer, true,
         "The sound server doesn't answer, so nothing is heard. Is PipeWire or PulseAudio running?", Control::None},
        {Permission::screen, Lack::output, true,
         "The sound server has no output to listen to: the other side isn't heard. Plug one in, or pick it in the "
         "sound settings.",
         Control::OpenSettings},
        {Permission::screen, Lack::display, true, "Tavro isn't on an X11 display, so it can't see a shared slide.",
         Control::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        const PermissionRowFace face =
            PermissionRowFace::of(c.permission, Permission::State::denied, {c.lack, c.soundSettings, {}});
        EXPECT_EQ(face.warning, c.warning);
        EXPECT_EQ(face.control, c.control);
        EXPECT_TRUE(face.pillText.isEmpty());
    }
}

TEST(PermissionFacts, EachRefusalNamesWhatThisComputerLacks) {
    using Lack = PermissionFacts::Lack;
    using platform::SoundServerState;
    PermissionFacts facts{SoundServerState{false, {}, {}}, {}, true, false};
    EXPECT_EQ(facts.lack(Permission::microphone), Lack::soundServer);
    EXPECT_EQ(facts.lack(Permission::screen), Lack::soundServer);
    facts.sound = SoundServerState{true, {}, {}};
    EXPECT_EQ(facts.lack(Permission::microphone), Lack::microphone);
    EXPECT_EQ(facts.state(Permission::screen), Permission::State::denied) << "no output to hear the call from";
    EXPECT_EQ(facts.lack(Permission::screen), Lack::output);
    facts.sound = SoundServerState{true, {"mic"}, {"speakers.monitor"}};
    EXPECT_EQ(facts.state(Permission::screen), Permission::State::allowed);
    EXPECT_EQ(facts.lack(Permission::screen), Lack::nothing);
    facts.x11 = false;
    facts.askedScreen = true;
    EXPECT_EQ(facts.lack(Permission::screen), Lack::display);
    facts.unheardLanguages = {"tr-TR"};
    EXPECT_EQ(facts.lack(Permission::speech), Lack::nothing) << "a language without a model goes to the cloud";
}

TEST_F(SetupWindowTest, TheReadyPageListsWhatIsLeftAndStartEndsTheSetup) {
    openShortcut = QStringLiteral("Ctrl+Alt+Space");
    system->facts.x11 = false;
    auto scene = open(OnboardingStep::permissions);
    looked();
    onboarding->setStep(OnboardingStep::ready);
    settle(*scene, "readyPage");
    EXPECT_EQ(text(*scene, "headerTitle"), "You're ready");
    EXPECT_TRUE(scene->find("later")->isVisible());
    EXPECT_EQ(text(*scene, "laterEntry"), "Microphone, speech and screen: Settings → Permissions");
    EXPECT_EQ(model->tips().size(), 3);
    EXPECT_EQ(text(*scene, "tipText"),
              "Rest the pointer at the top centre of the screen, or press Ctrl+Alt+Space anywhere, and the prompter "
              "opens.");
    EXPECT_TRUE(scene->find("skip")->isVisible());
    EXPECT_EQ(text(*scene, "skip"), "Skip the introduction");
    EXPECT_EQ(scene->find("main")->property("text").toString(), "Start");
    EXPECT_EQ(scene->find("mainSymbol")->property("name").toString(), "arrow.up.forward");
    for (int dot = 0; dot < 5; ++dot) {
        EXPECT_DOUBLE_EQ(scene->find(QByteArray("dot" + QByteArray::number(dot)).constData())->opacity(), 1.0);
    }

    scene->click(scene->find("main"));
    EXPECT_EQ(finished, QList<bool>{true});
    EXPECT_TRUE(defaults.flag("cuewell.onboarded"));
    EXPECT_EQ(onboarding->step(), OnboardingStep::ready);
}

TEST_F(SetupWindowTest, SkipTheIntroductionEndsTheSetupWithoutItAndTheButtonShowsOnlyOnTheReadyPage) {
    auto scene = open(OnboardingStep::languages);
    settle(*scene, "languagesPage");
    QQuickItem* skip = scene->find("skip");
    ASSERT_TRUE(skip);
    EXPECT_FALSE(skip->isVisible());
    pressReturn(*scene);
    EXPECT_EQ(onboarding->step(), OnboardingStep::ready);
    settle(*scene, "readyPage");
    ASSERT_TRUE(testsupport::runUntil([&] { return skip->isVisible() && skip->opacity() == 1.0; }))
        << "it fades in on the ready page";
    EXPECT_TRUE(skip->isEnabled());

    scene->click(skip);
    EXPECT_EQ(finished, QList<bool>{false}) << "the setup ends, and no introduction follows";
    EXPECT_TRUE(defaults.flag("cuewell.onboarded"));
    EXPECT_EQ(onboarding->step(), OnboardingStep::ready) << "the page stays as it was";

    // Back on an earlier page it is gone again.
    scene->click(scene->find("back"));
    EXPECT_EQ(onboarding->step(), OnboardingStep::languages);
    ASSERT_TRUE(testsupport::runUntil([&] { return !skip->isVisible(); }));
}

TEST(ReadyTips, TheOpenTipNamesTheShortcutOnlyWhenItIsOn) {
    EXPECT_EQ(OnboardingViewModel::tipsFor(std::nullopt).first().toMap().value("title").toString(),
              "Rest the pointer at the top centre of the screen and the prompter opens.");
    const QVariantList tips = OnboardingViewModel::tipsFor(QStringLiteral("Ctrl+Shift+E"));
    EXPECT_EQ(
        tips[0].toMap().value("title").toString(),
        "Rest the pointer at the top centre of the screen, or press Ctrl+Shift+E anywhere, and the prompter opens.");
    EXPECT_EQ(tips[0].toMap().value("symbol").toString(), "cursorarrow");
    EXPECT_EQ(tips[1].toMap().value("symbol").toString(), "doc.text");
    const QVariantMap texts = OnboardingViewModel::texts();
    EXPECT_EQ(texts.value("trayTitle").toString(), "It lives in the tray");
    EXPECT_EQ(texts.value("trayDetail").toString(), "Click its icon for the prompter, your work and Settings.");
    EXPECT_EQ(tips[2].toMap().value("title").toString(),
              "Tell people when an AI is helping you, where the law or your company asks for it.");
}

TEST_F(SetupWindowTest, TheLanguageListsAreThePromptersOwnSettings) {
    Onboarding& setup = make();
    LanguagesModel languages(setup.prompter());
    prompter.setLanguages("en-US", std::nullopt);
    const QVariantList others = languages.entries(QString(), true);
    EXPECT_EQ(others.first().toMap().value("name").toString(), "Just the one");
    EXPECT_TRUE(others.first().toMap().value("on").toBool());
    QSignalSpy changed(&languages, &LanguagesModel::faceChanged);
    // Each entry names its own region, so no two read alike.
    QSet<QString> names;
    for (const QVariant& entry : languages.entries(QString(), false)) {
        const QString name = entry.toMap().value("name").toString();
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
    }
    EXPECT_EQ(names.size(), PrompterLanguage::all().size());
    languages.chooseOther("tr-TR");
    EXPECT_EQ(prompter.other(), "tr-TR");
    EXPECT_EQ(defaults.string("prompter.mine"), "en-US");
    EXPECT_EQ(defaults.string("prompter.other"), "tr-TR");
    EXPECT_GE(changed.count(), 1);
    languages.chooseMine("de-DE");
    EXPECT_EQ(prompter.mine(), "de-DE");
    languages.chooseOther(QString());
    EXPECT_EQ(prompter.other(), std::nullopt);
    languages.chooseMine(QString());
    EXPECT_EQ(prompter.mine(), "de-DE");
}

TEST_F(SetupWindowTest, EveryPageDrawsInBothSchemesLiveAndStill) {
    struct LookCase {
        const char* name;
        SetupScene::Look look;
    };
    const LookCase looks[] = {
        {"dark", {Scheme::dark, false}},
        {"light", {Scheme::light, false}},
        {"dark-static", {Scheme::dark, true}},
        {"light-static", {Scheme::light, true}},
    };
    system->facts.sound = platform::SoundServerState{true, {}, {}};
    for (const LookCase& look : looks) {
        for (OnboardingStep step : OnboardingStep::allCases()) {
            SCOPED_TRACE(std::string(look.name) + " " + step.name().toStdString());
            auto scene = open(step, look.look);
            looked();
            const QImage picture = scene->grab();
            SetupScene::keep(picture, QString::number(step.rawValue()) + u'-' + QString::fromLatin1(look.name));
            // The window is the look's dark whatever the desktop's scheme.
            EXPECT_TRUE(nearColour(picture.pixelColor(4, 4), Look::window()));
            EXPECT_TRUE(nearColour(picture.pixelColor(4, picture.height() - 4), Look::window()));
            // Something is drawn in the text colour on every page.
            int lit = 0;
            for (int y = 0; y < picture.height(); y += 2) {
                for (int x = 0; x < picture.width(); x += 2) {
                    lit += nearColour(picture.pixelColor(x, y), Look::text(), 24) ? 1 : 0;
                }
            }
            EXPECT_GT(lit, 20);
        }
    }
}

TEST_F(SetupWindowTest, EveryPageIsDrawnInFullOnceItHasSlidIn) {
    linkAProvider();
    auto scene = open(OnboardingStep::welcome);
    looked();
    const QRect pageArea(44, 46, 552, 250);
    const auto litInPageArea = [&](const QImage& picture) {
        int lit = 0;
        for (int y = pageArea.top(); y < pageArea.bottom(); y += 2) {
            for (int x = pageArea.left(); x < pageArea.right(); x += 2) {
                lit += nearColour(picture.pixelColor(x, y), Look::text(), 24) ? 1 : 0;
            }
        }
        return lit;
    };
    struct Move {
        bool forward;
        const char* page;
    };
    const Move moves[] = {{true, "connectPage"},  {true, "permissionsPage"}, {true, "languagesPage"},
                          {true, "readyPage"},    {false, "languagesPage"},  {false, "permissionsPage"},
                          {false, "connectPage"}, {false, "welcomePage"}};
    int number = 0;
    for (const Move& move : moves) {
        SCOPED_TRACE(move.page);
        move.forward ? model->main() : model->back();
        settle(*scene, move.page);
        QQuickItem* page = scene->find(move.page);
        EXPECT_EQ(page->x(), 0);
        EXPECT_EQ(page->opacity(), 1);
        const QImage picture = scene->grab();
        SetupScene::keep(picture, u"slide-"_s + QString::number(number++) + u'-' + QString::fromLatin1(move.page));
        EXPECT_GT(litInPageArea(picture), 20) << "the arriving page's header is drawn";
    }
}

TEST_F(SetupWindowTest, ALanguageWithoutASpeechModelHereAsksForTheElevenLabsKeyOnTheLanguagesPage) {
    auto scene = open(OnboardingStep::languages);
    looked();
    settle(*scene, "languagesPage");
    QQuickItem* card = scene->find("elevenLabsCard");
    ASSERT_NE(card, nullptr);
    if (PrompterLanguage::onDevice(prompter.mine())) {
        EXPECT_FALSE(card->isVisible()) << "nothing is needed for a language heard here";
    }
    prompter.setLanguages(QStringLiteral("es-ES"), std::nullopt);
    testsupport::drainEvents();
    ASSERT_FALSE(PrompterLanguage::onDevice("es-ES")) << "this test needs a language without a speech model";
    EXPECT_TRUE(card->isVisible());
    // The languages section's note says why the key is asked for, and the
    // page says it only there.
    const QString missing = QStringLiteral("no speech model for ") + PrompterLanguage::native("es-ES", false);
    EXPECT_TRUE(text(*scene, "languagesNote").contains(missing)) << text(*scene, "languagesNote").toStdString();
    int saying = 0;
    const std::function<void(QQuickItem*)> count = [&](QQuickItem* item) {
        if (item->isVisible() && item->property("text").toString().contains(QStringLiteral("Add an ElevenLabs key"))) {
            ++saying;
        }
        for (QQuickItem* child : item->childItems()) {
            count(child);
        }
    };
    count(scene->find("languagesPage"));
    EXPECT_EQ(saying, 1);
    EXPECT_TRUE(findItem(card, "elevenLabsField")->isVisible());
    EXPECT_EQ(findItem(findItem(card, "elevenLabsField"), "hint")->property("text").toString(), "Your ElevenLabs key");
    // The page scrolls down to the whole card.
    QQuickItem* scroll = scene->find("languagesScroll");
    const double reach = scroll->property("contentHeight").toDouble() - scroll->height();
    scroll->setProperty("contentY", std::max(0.0, reach));
    testsupport::drainEvents();
    const QRectF shown = scroll->mapRectToScene(QRectF(0, 0, scroll->width(), scroll->height()));
    const QRectF field = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
    EXPECT_TRUE(shown.adjusted(-0.5, -0.5, 0.5, 0.5).contains(field));
    SetupScene::keep(scene->grab(), u"languages-elevenlabs"_s);
}
