// The composer's views drawn offscreen by the software renderer and again
// by the hardware one (the program's "opengl" entry), dark and light, live
// and still: both looks with their chips, the blocked line, dictation
// listening with the bars, the shimmer and the transcript, and the scope
// pill on a project. A still picture of the bars and the shimmer is one
// frame; live, they move with the time.

#include "OffscreenWindow.h"
#include "ViewPictures.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/ComposerModel.h"
#include "HelvaneUI/conversation/ConversationHooksScope.h"
#include "support/EventLoop.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace composerview {

using Scheme = platform::DesktopAppearance::ColorScheme;

// One look the suite runs under. The name ends up in both the kept picture and the test's own
// name, so it has to be unique and made of letters, digits or underscores, the characters
// GoogleTest accepts there.
struct Variant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

QList<ProjectRow> someProjects() {
    QList<ProjectRow> projects;
    // Each id is the name in lower case, so "LAB notes" gets "lab notes" and "Tavro" gets "tavro",
    // the id the first test selects.
    for (const char* name : {"Tavro", "LAB notes", "cabin"}) {
        ProjectRow row;
        row.id = QString::fromLatin1(name).toLower();
        row.name = QString::fromLatin1(name);
        projects.append(row);
    }
    return projects;
}

class ComposerViews : public ::testing::TestWithParam<Variant> {
protected:
    void SetUp() override {
        // Both models share one store, so the tests set scope, provider and voice state once for
        // the two looks.
        for (ComposerModel* model : {&pill, &field}) {
            model->setStore(&store);
            model->setProjects(someProjects());
        }
        // Only the second composer is changed: it cannot send but offers both reconnecting and
        // sending here, while the pill keeps its defaults. One picture thus shows an open and a
        // blocked composer together.
        field.setStyle(ComposerModel::Style::field);
        field.setSendAvailable(false);
        field.setCanReconnect(true);
        field.setCanSendHere(true);
        // A lambda that does nothing still makes the hook count as set, and no test here clicks
        // the mic to call it.
        hooks.toggleVoice = [] {};
    }

    // Needs scene to be set already. SetUp leaves it null because each test builds its own QML.
    void draw(const QString& picture) {
        keepConversationPicture(*scene, QStringLiteral("composer-") + picture, GetParam().name);
    }
    // Gives null when nothing has that name or the object found is not a visual item, so callers
    // assert before they dereference it.
    QQuickItem* item(const char* name) const { return qobject_cast<QQuickItem*>(scene->find(name)); }

    PresentationStore store{QStringLiteral("global"), [] { return QStringLiteral("r"); }};
    ComposerModel pill;
    ComposerModel field;
    ConversationHooks hooks;
    // Declared last so that it is destroyed first: the QML inside is bound to the two models, and
    // they in turn hold a pointer to the store. Moving it above them would leave live bindings to
    // destroyed objects.
    std::unique_ptr<OffscreenWindow> scene;
};

TEST_P(ComposerViews, EveryLookDrawsWithoutAWarning) {
    scene = std::make_unique<OffscreenWindow>(
        R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        ConversationHooksScope {
            objectName: "scope"
            anchors.fill: parent
            Column {
                x: 12; y: 12; width: 560; spacing: 18
                GlobalComposer { width: parent.width; model: pillComposer }
                GlobalComposer { width: parent.width; model: fieldComposer }
                Row {
                    spacing: 14
                    MicButton { objectName: "listeningMic"; listening: true; level: 0.6 }
                    MicButton { listening: false }
                    Item {
                        width: 220; height: 24; clip: true
                        DictationLine { anchors.fill: parent; text: "we ship the release on friday" }
                        PolishShimmer { objectName: "shimmer"; anchors.fill: parent }
                    }
                    ScopePill { model: pillComposer.choice }
                }
            }
        }
    )",
        600, 330, OffscreenWindow::Look{true, GetParam().scheme, GetParam().isStatic, false},
        [&](QQmlContext& context) {
            // The QML names these two models in its bindings, so they go in through the
            // constructor's callback and not after the scene is built. The context takes no
            // ownership; the fixture keeps the models.
            context.setContextProperty(QStringLiteral("pillComposer"), &pill);
            context.setContextProperty(QStringLiteral("fieldComposer"), &field);
        });
    auto* scope = qobject_cast<ConversationHooksScope*>(scene->find("scope"));
    ASSERT_TRUE(scope);
    // The hooks come once the scene exists but before the first picture, and the mic check below
    // depends on this call having been made.
    scope->setHooks(hooks);
    EXPECT_TRUE(pill.hasMic());
    draw(QStringLiteral("empty"));
    pill.edit(QStringLiteral("What changed in the release notes since Monday?"));
    // The id matches the row someProjects makes for Tavro, so the chosen scope is one of the
    // listed projects.
    store.select(ProjectScope::project(QStringLiteral("tavro"), QStringLiteral("Tavro")));
    store.setPreferredProvider(ProviderKind::codex);
    draw(QStringLiteral("draft"));
    // Status, transcript and level are set before the listening flag, so the views already have
    // their content when they switch to listening.
    store.setVoiceStatus(QStringLiteral("Listening…"));
    store.setVoiceTranscript(QStringLiteral("and then we ship it on friday after the checks pass again"));
    store.setVoiceLevel(0.5);
    store.setVoiceListening(true);
    draw(QStringLiteral("listening"));
    // This button takes listening and level from the QML, not from the store, so it looks the same
    // way in all four pictures, whatever the voice state.
    ASSERT_TRUE(item("listeningMic"));
    // Only the flag changes; the test does not touch the status, transcript or level it set
    // before.
    store.setVoiceListening(false);
    draw(QStringLiteral("heard"));
}

TEST_P(ComposerViews, TheBarsAndTheShimmerMoveOnlyWhenLive) {
    scene = std::make_unique<OffscreenWindow>(
        R"(
        Rectangle { anchors.fill: parent; color: "black" }
        LiveBars { objectName: "bars"; x: 10; y: 10; width: 18; height: 14; level: 1 }
        Item {
            x: 40; y: 4; width: 200; height: 26; clip: true
            PolishShimmer { objectName: "shimmer"; anchors.fill: parent }
        }
    )",
        260, 40, OffscreenWindow::Look{true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* bars = item("bars");
    QQuickItem* shimmer = item("shimmer");
    ASSERT_TRUE(bars && shimmer);
    // The starting heights, time and picture are taken before the wait, as the values that later
    // ones are compared with.
    const QVariantList firstHeights = bars->property("heights").toList();
    const double firstTime = shimmer->property("time").toDouble();
    const QImage first = scene->grab();
    // The timeline ticks at most 30 times a second; half a second is many ticks.
    QElapsedTimer waited;
    waited.start();
    const bool moved = testsupport::runUntil(
        [&] {
            // Drawing on every poll keeps frames coming while the test waits. The height test
            // counts only after 500 ms: a live scene then ends the wait at the first difference,
            // while a still one is watched for about 300 ms more until its 800 ms limit and must
            // give false.
            scene->grab();
            return waited.elapsed() > 500 && bars->property("heights").toList() != firstHeights;
        },
        std::chrono::milliseconds(GetParam().isStatic ? 800 : 5000));
    EXPECT_EQ(moved, !GetParam().isStatic);
    EXPECT_EQ(shimmer->property("time").toDouble() != firstTime, !GetParam().isStatic);
    // A still scene must also match its first picture pixel for pixel, which catches movement that
    // neither property reports. Live pictures are expected to differ, so they are not compared.
    if (GetParam().isStatic) {
        EXPECT_EQ(scene->grab(), first);
    }
}

// Two tests under four looks make eight runs, each ending in its look's name, such as darkLive.
INSTANTIATE_TEST_SUITE_P(Looks, ComposerViews,
                         ::testing::Values(Variant{"darkLive", Scheme::dark, false},
                                           Variant{"darkStatic", Scheme::dark, true},
                                           Variant{"lightLive", Scheme::light, false},
                                           Variant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace composerview
