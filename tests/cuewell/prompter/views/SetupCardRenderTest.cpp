// The setup card drawn offscreen inside the panel over a real session and a
// fake host: both forms, both modes and each open pane, dark and light, live
// and still, without a QML warning. The pictures are kept among the test
// run's artefacts; the checks read which parts show and a few pixels, and
// press the card's buttons with the pointer.

#include "PanelRender.h"
#include "SetupHooks.h"

#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/prompter/views/PrompterViewModel.h"
#include "Cuewell/prompter/views/SetupCardModel.h"
#include "Platform/defaults/Defaults.h"
#include "Platform/keychain/MemoryKeyStore.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"

#include <QFile>
#include <QQmlProperty>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using Scheme = platform::DesktopAppearance::ColorScheme;

const QSize windowSize(900, 340);

// A session before its call with the panel shown, and a host that fills the
// card's hooks with small views of its own.
class SetupScene {
public:
    explicit SetupScene(bool tidy) {
        platform::KeyStore::setShared(&keys);
        writeView(QStringLiteral("WorkRow.qml"),
                  "import QtQuick\nRectangle { property QtObject model; radius: 12; color: \"#2a3b5c\" }\n");
        writeView(QStringLiteral("DeckChip.qml"),
                  "import QtQuick\nRectangle { property QtObject model; implicitWidth: 60; implicitHeight: 18;"
                  " radius: 9; color: \"#5c3b2a\" }\n");
        writeView(QStringLiteral("DeckCard.qml"),
                  "import QtQuick\nRectangle { property QtObject model; radius: 8; color: \"#3b5c2a\" }\n");
        writeView(QStringLiteral("DeckSources.qml"),
                  "import QtQuick\nRectangle { property QtObject model; implicitWidth: 120; implicitHeight: 16;"
                  " color: \"#5c2a3b\" }\n");
        PrompterHost::tidy = tidy;
        PrompterHost::myVoice = true;
        PrompterHost::openYou = [] {};
        PrompterHost::choices = [] { return QList<PrompterModel>{PrompterModel::haiku, PrompterModel::sonnet}; };
        PrompterHost::title = [](PrompterModel) { return std::nullopt; };
        PrompterHost::workRow = [this](Prompter&) { return PrompterHost::View{view("WorkRow.qml"), nullptr}; };
        PrompterHost::deck = [this](Prompter&) { return PrompterHost::View{view("DeckCard.qml"), nullptr}; };
        PrompterHost::deckChip = [this]() -> std::optional<PrompterHost::View> {
            return PrompterHost::View{view("DeckChip.qml"), nullptr};
        };
        PrompterHost::deckSources = [this] { return PrompterHost::View{view("DeckSources.qml"), nullptr}; };
        prompter.restore();
        prompter.setLanguages(QStringLiteral("en-US"), QStringLiteral("tr-TR"));
        prompter.setShown(true);
        prompter.setBriefs({QStringLiteral("Acme renewal\nthey want 10 % off"), QStringLiteral("Board prep")});
        prompter.setBrief(QStringLiteral("Pricing call with Acme. Hold the price, offer a May start."));
        const QUrl deck = QUrl::fromLocalFile(folder.filePath(QStringLiteral("Pricing.pdf")));
        const QUrl scan = QUrl::fromLocalFile(folder.filePath(QStringLiteral("scan.pdf")));
        prompter.setContext({deck, scan});
        prompter.setUnreadable({scan});
        prompter.setFileSizes({{deck, QStringLiteral("12 pages")}});
        prompter.setFilesSummary(QStringLiteral("All read"));
        testsupport::drainEvents();
    }
    ~SetupScene() { platform::KeyStore::setShared(nullptr); }

    QUrl view(const char* name) const { return QUrl::fromLocalFile(folder.filePath(QString::fromLatin1(name))); }

    SetupHooks hooks;
    testsupport::FakeClock clock;
    platform::MemoryKeyStore keys;
    QTemporaryDir folder;
    platform::Defaults defaults{folder.filePath(QStringLiteral("defaults.conf"))};
    Prompter prompter{defaults};

private:
    void writeView(const QString& name, const char* text) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

struct CardScene {
    const char* name;
    bool tidy;
    // What the scene does to the session and the card before it is drawn.
    std::function<void(Prompter&, SetupCardModel&)> arrange;
    // The part of the card that must show.
    const char* shows;
};

const CardScene cardScenes[] = {
    {"tidy-meeting", true, [](Prompter&, SetupCardModel&) {}, "briefCard"},
    {"tidy-options", true,
     [](Prompter& prompter, SetupCardModel& card) {
         prompter.setEngine(HearingEngine::elevenlabs);
         card.pressMoreSettings();
     },
     "optionsPanel"},
    {"tidy-briefs", true, [](Prompter&, SetupCardModel& card) { card.toggleEarlier(); }, "briefList"},
    {"tidy-talk", true,
     [](Prompter& prompter, SetupCardModel& card) {
         prompter.setSignInNeeded(ProviderKind::claude);
         prompter.setStatus(QStringLiteral("Couldn't start the prompter's AI: Claude Code isn't signed in."));
         // Without a page of the host, the talk editor opens in place.
         PrompterHost::openYou = nullptr;
         card.pressMoreSettings();
         card.pressTalkOption();
     },
     "talkEditor"},
    {"tidy-script", true, [](Prompter& prompter, SetupCardModel&) { prompter.setMode(PrompterMode::script); },
     "scriptCard"},
    {"full-meeting", false,
     [](Prompter& prompter, SetupCardModel&) {
         prompter.setEngine(HearingEngine::elevenlabs);
         prompter.setHasElevenKey(true);
     },
     "fileRow"},
    {"full-talk", false, [](Prompter&, SetupCardModel& card) { card.toggleTalk(); }, "fullTalkEditor"},
    {"full-script", false,
     [](Prompter& prompter, SetupCardModel&) {
         prompter.setMode(PrompterMode::script);
         prompter.setScript(QStringLiteral("Good morning, everyone. Today: the first quarter."));
     },
     "fullScript"},
};

// Whether an item and all its ancestors show.
bool showing(const QQuickItem* item) {
    for (; item != nullptr; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0) {
            return false;
        }
    }
    return true;
}

// No status, a short one, and one to three sentences.
QStringList statusesShortToLong() {
    const QString sentence = QStringLiteral("Couldn't start the prompter's AI: Claude Code isn't signed in.");
    return {QString(), QStringLiteral("Starting…"), sentence, sentence + u' ' + sentence,
            sentence + u' ' + sentence + u' ' + sentence};
}

// The form's status shows, and is read whole.
void expectStatusReadWhole(const PanelRender& render, const char* form) {
    QQuickItem* said = nullptr;
    for (QQuickItem* item : itemsNamed(render.find(form), "status")) {
        said = showing(item) ? item : said;
    }
    ASSERT_TRUE(said) << "the status shows";
    EXPECT_FALSE(said->property("truncated").toBool()) << "the status is cut";
    EXPECT_LE(said->property("contentWidth").toDouble(), said->width() + 0.5);
    EXPECT_LE(said->property("contentHeight").toDouble(), said->height() + 0.5);
}

void click(QQuickItem* item) {
    ASSERT_TRUE(item);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(item->window(), Qt::LeftButton, {}, centre.toPoint());
    testsupport::drainEvents();
}

}  // namespace

// Each look draws every form, mode and pane in a test of its own, so the
// looks are drawn side by side when the program's tests are spread over
// several runs.
class SetupCardLooks : public testing::TestWithParam<PanelRender::NamedLook> {};

TEST_P(SetupCardLooks, EveryFormModeAndPaneDraws) {
    const PanelRender::NamedLook& look = GetParam();
    for (const CardScene& scene : cardScenes) {
        SCOPED_TRACE(scene.name);
        SetupScene setup(scene.tidy);
        PrompterViewModel model(setup.prompter);
        scene.arrange(setup.prompter, *model.setup());
        PanelRender render(model, look.look, windowSize);
        const QImage picture = render.grab();
        PanelRender::keep(picture,
                          QStringLiteral("setup-%1-%2").arg(QLatin1String(scene.name), QLatin1String(look.name)));
        QQuickItem* card = render.find("setupCard");
        ASSERT_TRUE(card);
        EXPECT_TRUE(showing(card));
        EXPECT_TRUE(showing(render.find(scene.shows)));
        EXPECT_EQ(showing(render.find("tidySetup")), scene.tidy);
        EXPECT_EQ(showing(render.find("fullSetup")), !scene.tidy);
        // The panel is black under the camera, the desktop grey beside it,
        // and the card's texts and chips light it up.
        const int centre = picture.width() / 2;
        EXPECT_EQ(picture.pixelColor(centre, 2), QColor(Qt::black));
        EXPECT_EQ(picture.pixelColor(10, 10), PanelRender::desktop());
        EXPECT_GT(pixelsNear(picture, QColor(Qt::white), 40), 150);
        // A still picture has no clock button and the model's name
        // without a button.
        QQuickItem* earlier = render.find(scene.tidy ? "earlier" : "fullEarlier");
        ASSERT_TRUE(earlier);
        if (look.look.isStatic) {
            EXPECT_FALSE(earlier->isVisible());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SetupCardRender, SetupCardLooks, testing::ValuesIn(PanelRender::everyLook()),
                         PanelRender::testName);

// However long the status, the full form's header keeps every choice
// whole and pressable ("Hearing: On-device · free" and the key field
// included): a status that does not fit on one line beside them takes a
// line of its own under the header, and is read whole.
TEST(SetupCardRender, TheHeadersChoicesStayWholeBesideOrAboveALongStatus) {
    for (const QString& status : statusesShortToLong()) {
        SCOPED_TRACE(status.toStdString());
        SetupScene setup(false);
        setup.prompter.setStatus(status);
        PrompterViewModel model(setup.prompter);
        PanelRender render(model, {}, windowSize);
        const QImage picture = render.grab();
        PanelRender::keep(picture, QStringLiteral("setup-full-status-%1").arg(status.size()));
        QQuickItem* room = render.find("fullChoices");
        ASSERT_TRUE(room);
        const double end = room->mapToScene(QPointF(room->width(), 0)).x();
        for (const char* name : {"fullLanguage", "scriptFocus", "cues", "fullHearing", "fullVoice", "fullKeyField"}) {
            QQuickItem* choice = render.find(name);
            ASSERT_TRUE(choice) << name;
            if (!choice->isVisible()) {
                continue;
            }
            EXPECT_TRUE(showing(choice) && choice->isEnabled()) << name << " gave way";
            EXPECT_LE(choice->mapToScene(QPointF(choice->width(), 0)).x(), end + 0.5) << name << " is cut";
            EXPECT_GE(choice->width(), choice->implicitWidth() - 0.5) << name << " is squeezed";
        }
        const auto middle = [](QQuickItem* item) { return item->mapToScene(QPointF(0, item->height() / 2)).y(); };
        EXPECT_NEAR(middle(render.find("start")), middle(render.find("fullLanguage")), 3)
            << "Start stays on the line of the choices";
        if (!status.isEmpty()) {
            expectStatusReadWhole(render, "fullSetup");
        }
    }
}

// However long the status, the tidy form's header keeps its height: a
// status that fits on one line beside Start stays there, a longer one is
// read whole at the top of the left column, so the choices column keeps
// its place and "More settings" is never cut by the card's end.
TEST(SetupCardRender, TheTidyHeaderKeepsItsLineAndTheChoicesTheirPlaceWithALongStatus) {
    std::optional<double> choicesAt;
    for (const QString& status : statusesShortToLong()) {
        SCOPED_TRACE(status.toStdString());
        SetupScene setup(true);
        setup.prompter.setStatus(status);
        PrompterViewModel model(setup.prompter);
        PanelRender render(model, {}, windowSize);
        PanelRender::keep(render.grab(), QStringLiteral("setup-tidy-status-%1").arg(status.size()));
        QQuickItem* choices = render.find("choices");
        QQuickItem* more = render.find("moreSettings");
        QQuickItem* body = render.find("setupBody");
        ASSERT_TRUE(choices && more && body);
        const double top = choices->mapToScene(QPointF(0, 0)).y();
        choicesAt = choicesAt.value_or(top);
        EXPECT_NEAR(top, *choicesAt, 0.5) << "the status pushed the choices down";
        EXPECT_LE(more->mapToScene(QPointF(0, more->height())).y(),
                  body->mapToScene(QPointF(0, body->height())).y() + 0.5)
            << "More settings is cut";
        if (!status.isEmpty()) {
            expectStatusReadWhole(render, "tidySetup");
        }
    }
}

TEST(SetupCardRender, TheFocusNoteShowsWholeOnOneLine) {
    SetupScene setup(true);
    PrompterViewModel model(setup.prompter);
    PanelRender render(model, {}, windowSize);
    PanelRender::keep(render.grab(), QStringLiteral("setup-focus-note"));
    QQuickItem* note = render.find("focusNote");
    ASSERT_TRUE(note);
    ASSERT_TRUE(showing(note));
    EXPECT_EQ(note->property("text").toString(), u"In the call: a narrow column right under the camera");
    EXPECT_FALSE(note->property("truncated").toBool()) << "the note is cut short";
    EXPECT_EQ(note->property("lineCount").toInt(), 1);
    EXPECT_LE(note->property("contentWidth").toDouble(), note->width());
    const int drawn = note->property("fontInfo").value<QVariantMap>().value(QStringLiteral("pixelSize")).toInt();
    EXPECT_GE(drawn, 8) << "the note shrinks to no less than 0.8 of its 10 pixels";
    EXPECT_LE(drawn, 10);
}

TEST(SetupCardRender, ATypedKeyIsNeverDrawn) {
    for (const bool isStatic : {false, true}) {
        SetupScene setup(true);
        setup.prompter.setEngine(HearingEngine::elevenlabs);
        PrompterViewModel model(setup.prompter);
        model.setup()->pressMoreSettings();
        model.setup()->setElevenKey(QStringLiteral("xi-secret-key"));
        PanelRender render(model, {Scheme::dark, isStatic}, windowSize);
        render.grab();
        QQuickItem* input = render.find("keyInput");
        ASSERT_TRUE(input);
        EXPECT_EQ(input->property("echoMode").toInt(), 2);  // TextInput.Password
        EXPECT_FALSE(input->property("displayText").toString().contains(QStringLiteral("secret")));
        EXPECT_EQ(input->isVisible(), !isStatic);
    }
}

TEST(SetupCardRender, PressesOnTheCardReachTheSession) {
    SetupScene setup(true);
    PrompterViewModel model(setup.prompter);
    PanelRender render(model, {}, windowSize);
    render.grab();

    click(render.find("moreSettings"));
    // The panes cross-fade: what opens shows once its fade has begun.
    ASSERT_TRUE(testsupport::runUntil([&] { return showing(render.find("optionsPanel")); }));
    EXPECT_FALSE(showing(render.find("earlier")));
    click(render.find("moreSettings"));
    ASSERT_TRUE(testsupport::runUntil([&] { return !showing(render.find("optionsPanel")); }));
    EXPECT_TRUE(showing(render.find("briefCard")));

    click(render.find("earlier"));
    ASSERT_TRUE(testsupport::runUntil([&] { return showing(render.find("briefList")); }));
    QQuickItem* entry = findItem(render.find("briefList"), "earlierBrief");
    ASSERT_TRUE(entry);
    click(entry);
    EXPECT_EQ(setup.prompter.brief(), u"Acme renewal\nthey want 10 % off");

    const PrompterModel before = setup.prompter.model();
    click(render.find("modelChip"));
    EXPECT_NE(setup.prompter.model(), before);

    // What is typed into the brief editor is the session's brief.
    QQuickItem* briefCard = render.find("briefCard");
    QObject* editor = briefCard->findChild<QObject*>(QStringLiteral("editor"));
    ASSERT_TRUE(editor);
    QQmlProperty::write(editor, QStringLiteral("text"), QStringLiteral("A new brief"));
    EXPECT_EQ(setup.prompter.brief(), u"A new brief");

    click(findItem(briefCard, "removeFile"));
    EXPECT_EQ(setup.prompter.context().size(), 1);
}
