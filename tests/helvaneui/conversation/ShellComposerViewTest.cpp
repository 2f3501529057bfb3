// The notch shell's composer drawn offscreen by the software renderer and
// again by the hardware one, dark and light, live and still: the field
// with an attachment chip and the slash menu over the row, "Listening…"
// under its shimmer with the ring, the dictated line, and the Stop and
// Send group while an answer runs.

#include "OffscreenWindow.h"
#include "ViewPictures.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/ComposerModel.h"
#include "HelvaneUI/conversation/ConversationHooksScope.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace shellcomposerview {

using Scheme = platform::DesktopAppearance::ColorScheme;

// One look to draw in. The name ends both the test's name and the picture's, so it must be unique
// and made of characters googletest accepts in a test name.
struct Variant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

// The scene is declared last, so it goes first: its QML still refers to the composer, and the
// composer holds a pointer to the store.
class ShellComposerViews : public ::testing::TestWithParam<Variant> {
protected:
    void SetUp() override {
        composer.setStore(&store);
        composer.setSurface(Surface::notch);
        composer.setStyle(ComposerModel::Style::shell);
        QList<ProjectRow> projects;
        for (const char* name : {"Tavro", "LAB notes"}) {
            ProjectRow row;
            // The id is the name in lower case: "LAB notes" gets the id "lab notes".
            row.id = QString::fromLatin1(name).toLower();
            row.name = QString::fromLatin1(name);
            projects.append(row);
        }
        composer.setProjects(projects);
        hooks.toggleVoice = [] {};
        hooks.toggleTalk = [] {};
        hooks.stopTurn = [] {};
        // Both names begin with "re", so the draft "/re" set later matches the two of them.
        hooks.slashCommands = [] {
            return QList<ConversationHooks::SlashCommand>{{QStringLiteral("review"), QStringLiteral("Review a change")},
                                                          {QStringLiteral("release"), QStringLiteral("Ship it")}};
        };
    }

    void draw(const QString& picture) {
        keepConversationPicture(*scene, QStringLiteral("shell-") + picture, GetParam().name);
    }
    // Null when nothing has that name or when what has it is no item. The scene must have been
    // made before.
    QQuickItem* item(const char* name) const { return qobject_cast<QQuickItem*>(scene->find(name)); }
    // An item that doesn't exist counts as not shown. isVisible() also takes hidden parents into
    // account but not opacity, so an item at opacity 0 still counts as shown; that is why fading
    // views go through fadedIn first.
    bool shown(const char* name) const { return item(name) && item(name)->isVisible(); }
    // Draws until a view that fades in (at once in a still) is wholly there.
    bool fadedIn(const char* name) {
        // Looks the item up anew on each try, as it may not exist until the state change has been
        // drawn. An opacity of 0.99 still waits; after ten seconds the answer is false.
        return testsupport::runUntil(
            [&] {
                scene->grab();
                return item(name) && item(name)->opacity() == 1;
            },
            std::chrono::seconds(10));
    }

    // Ids run r1, r2 and so on. googletest makes a new fixture for each variant, so the count
    // starts again each time.
    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); }};
    ComposerModel composer;
    ConversationHooks hooks;
    std::unique_ptr<OffscreenWindow> scene;
};

// One scene goes through all the forms in order, and each step starts from the state the one
// before left behind.
TEST_P(ShellComposerViews, EveryFormDrawsWithoutAWarning) {
    scene = std::make_unique<OffscreenWindow>(
        R"(
        Rectangle { anchors.fill: parent; color: "black" }
        ConversationHooksScope {
            objectName: "scope"
            anchors.fill: parent
            GlobalComposer { x: 12; y: 110; width: 560; model: shellComposer }
        }
    )",
        600, 200, OffscreenWindow::Look{true, GetParam().scheme, GetParam().isStatic, false},
        [&](QQmlContext& context) { context.setContextProperty(QStringLiteral("shellComposer"), &composer); });
    auto* scope = qobject_cast<ConversationHooksScope*>(scene->find("scope"));
    ASSERT_TRUE(scope);
    // The scope exists only once the QML is loaded, so the hooks come after the scene and before
    // the first picture.
    scope->setHooks(hooks);
    draw(QStringLiteral("empty"));
    EXPECT_TRUE(shown("composerField"));
    EXPECT_TRUE(shown("shellSend"));
    EXPECT_FALSE(shown("shellSmallStop"));
    EXPECT_TRUE(shown("talkButton"));

    store.setDraftAttachments({DraftAttachment::pastedText(QStringLiteral("p"), QStringLiteral("one\ntwo"))});
    store.setDraft(QStringLiteral("/re"), Surface::notch, false);
    draw(QStringLiteral("slash"));
    EXPECT_TRUE(shown("shellSlashMenu"));
    EXPECT_TRUE(shown("attachmentChips"));
    // The height goes with the two matching commands from SetUp.
    EXPECT_EQ(item("shellSlashMenu")->height(), 62);

    // The slash draft and the chip are cleared so that they don't carry over into the listening
    // pictures.
    store.setDraft(QString(), Surface::notch, false);
    store.setDraftAttachments({});
    store.setVoiceLevel(0.6);
    store.setVoiceListening(true);
    // "Listening…" fades in; the picture waits for it.
    EXPECT_TRUE(fadedIn("shellListening"));
    draw(QStringLiteral("listening"));
    EXPECT_TRUE(shown("shellListening"));
    EXPECT_TRUE(shown("shellRing"));
    EXPECT_FALSE(shown("composerField"));

    // Listening is still on here: the first words heard turn the listening form into the dictated
    // line.
    store.setVoiceTranscript(QStringLiteral("so we ship the release on friday after the checks pass"));
    draw(QStringLiteral("dictating"));
    EXPECT_TRUE(shown("shellDictating"));
    EXPECT_FALSE(shown("composerField"));

    store.setVoiceListening(false);
    store.setDraft(QStringLiteral("what changed"), Surface::notch, false);
    // Nothing here finishes the turn, so it keeps running through the last two pictures.
    composer.send();
    // The big Stop fades in; the picture waits for it.
    EXPECT_TRUE(fadedIn("shellBigStop"));
    draw(QStringLiteral("answering"));
    EXPECT_TRUE(shown("shellBigStop"));
    EXPECT_FALSE(shown("shellSend"));
    // Sending emptied the draft, which left the big Stop alone. New text during the answer brings
    // Send back, with the small Stop beside it.
    store.setDraft(QStringLiteral("and the tests?"), Surface::notch, false);
    draw(QStringLiteral("queueing"));
    EXPECT_TRUE(shown("shellSmallStop"));
    EXPECT_TRUE(shown("shellSend"));
}

// The last argument names each run after its variant, as in
// "Looks/ShellComposerViews.EveryFormDrawsWithoutAWarning/darkLive".
INSTANTIATE_TEST_SUITE_P(Looks, ShellComposerViews,
                         ::testing::Values(Variant{"darkLive", Scheme::dark, false},
                                           Variant{"darkStatic", Scheme::dark, true},
                                           Variant{"lightLive", Scheme::light, false},
                                           Variant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace shellcomposerview
