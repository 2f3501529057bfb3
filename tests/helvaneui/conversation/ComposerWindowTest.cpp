// The composer as the app shows it: a real window on the test's own X
// server under openbox, drawn by OpenGL (Mesa) in the threaded render loop
// with the animations on the real clock, and used through XTest. A click
// in the field takes the keyboard, typed text reaches the store's draft
// and Return sends it; the scope pill's popover opens and its search takes
// typing; a chip's menu item chosen with the pointer writes the store; the
// Space key held on the focused mic button, repeated by the X server, is
// one hold and one release. While dictation listens the window draws at
// most 31 frames a second, and once it ends nothing.

#include "ViewWindow.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/ComposerModel.h"
#include "HelvaneUI/conversation/ConversationHooksScope.h"
#include "HelvaneUI/conversation/HoldKey.h"
#include "support/EventLoop.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <iostream>

namespace composerwindow {

using namespace std::chrono_literals;
using conversationdesktop::desktop;

// Counts the Space key's repeats the window receives.
class RepeatCounter : public QObject {
public:
    int repeats = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Space && key->isAutoRepeat()) {
                ++repeats;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

class ComposerWindow : public ViewWindow {
protected:
    void SetUp() override {
        QObject::connect(&composer, &ComposerModel::focusChange, &composer,
                         [this](bool focused) { focusChanges << focused; });
        composer.setStore(&store);
        composer.setSurface(Surface::workspace);
        QList<ProjectRow> projects;
        for (const char* name : {"Tavro", "LAB notes", "cabin", "Garden"}) {
            ProjectRow row;
            row.id = QString::fromLatin1(name).toLower();
            row.name = QString::fromLatin1(name);
            projects.append(row);
        }
        composer.setProjects(projects);
        QObject::connect(&composer, &ComposerModel::submitted, &composer,
                         [this](const ConversationMessage& turn) { sent << turn.text; });
        hooks.toggleVoice = [this] { ++toggles; };
        open(QStringLiteral("Composer"), QSize(680, 420), R"(
            ConversationHooksScope {
                objectName: "scope"
                anchors.fill: parent
                MicButton { objectName: "holdMic"; x: 20; y: 20; hasHold: true; onClicked: composer.toggleVoice() }
                ScopePill { x: 80; y: 20; model: composer.choice }
                GlobalComposer { x: 20; y: 340; width: 640; model: composer }
            }
        )",
             {{QStringLiteral("composer"), &composer}});
        giveHooks(hooks);
    }
    void expectShown(std::initializer_list<const char*> names, const QString& picture) {
        ViewWindow::expectShown(names, QStringLiteral("composer-window"), picture);
    }
    QQuickItem* fieldInput() const { return inputOf("composerField"); }
    // The visible menu item of that title.
    QQuickItem* menuItem(const QString& title) const {
        for (QQuickItem* item : every(QStringLiteral("choiceMenuItem"))) {
            if (item->property("title").toString() == title) {
                return item;
            }
        }
        return nullptr;
    }

    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); }};
    ComposerModel composer;
    ConversationHooks hooks;
    QStringList sent;
    QList<bool> focusChanges;
    int toggles = 0;
};

// A composer whose host asks for the keyboard before it first shows.
class FocusedComposerWindow : public ComposerWindow {
protected:
    void SetUp() override {
        composer.setFocusRequested(true);
        ComposerWindow::SetUp();
    }
};

TEST_F(ComposerWindow, TypedTextReachesTheDraftAndReturnSendsIt) {
    expectShown({"composerField", "composerSend", "composerMic", "scopeChip", "aiChip"}, QStringLiteral("01-empty"));
    ASSERT_TRUE(fieldInput());
    EXPECT_FALSE(fieldInput()->hasActiveFocus());
    click("composerField");
    ASSERT_TRUE(testsupport::runUntil([&] { return fieldInput()->hasActiveFocus(); }));
    desktop().type(QStringLiteral("Ship it friday"));
    ASSERT_TRUE(testsupport::runUntil([&] { return store.draft() == QStringLiteral("Ship it friday"); }))
        << store.draft().toStdString();
    EXPECT_EQ(fieldInput()->property("text").toString(), QStringLiteral("Ship it friday"));
    EXPECT_EQ(store.activeSurface(), Surface::workspace);
    expectShown({"composerField", "composerSend"}, QStringLiteral("02-typed"));
    desktop().key(QStringLiteral("Return"));
    ASSERT_TRUE(testsupport::runUntil([&] { return sent.size() == 1; }));
    EXPECT_EQ(sent.first(), QStringLiteral("Ship it friday"));
    EXPECT_TRUE(store.draft().isEmpty());
    // The field shows the emptied draft, and takes typing again.
    ASSERT_TRUE(testsupport::runUntil([&] { return fieldInput()->property("text").toString().isEmpty(); }));
    desktop().type(QStringLiteral("again"));
    ASSERT_TRUE(testsupport::runUntil([&] { return store.draft() == QStringLiteral("again"); }));
    // While dictation listens typing is refused and the field shows the
    // draft with what was heard.
    store.setVoiceTranscript(QStringLiteral("heard"));
    store.setVoiceListening(true);
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return fieldInput()->property("text").toString() == QStringLiteral("again heard"); }));
    desktop().type(QStringLiteral("x"));
    desktop().key(QStringLiteral("Return"));
    ASSERT_TRUE(testsupport::runUntil([&] { return toggles == 1; }));
    EXPECT_TRUE(store.sendAfterDictation());
    EXPECT_EQ(store.draft(), QStringLiteral("again"));
    EXPECT_EQ(fieldInput()->property("text").toString(), QStringLiteral("again heard"));
    EXPECT_EQ(sent.size(), 1);
    expectShown({"composerField", "composerMic"}, QStringLiteral("03-listening-typed"));
    store.setVoiceListening(false);
}

TEST_F(ComposerWindow, TheScopePopoverOpensOnAClickAndItsSearchTakesTyping) {
    settled();
    EXPECT_FALSE(one("scopeSearch"));
    click("scopePillButton");
    ASSERT_TRUE(testsupport::runUntil([&] { return composer.choice()->open() && one("scopeSearch"); }));
    expectShown({"scopeSearch", "scopeAllRow", "scopeList"}, QStringLiteral("04-popover"));
    EXPECT_EQ(every(QStringLiteral("scopeRow")).size(), 4);
    desktop().type(QStringLiteral("  Ab"));
    ASSERT_TRUE(testsupport::runUntil([&] { return composer.choice()->query() == QStringLiteral("  Ab"); }))
        << composer.choice()->query().toStdString();
    ASSERT_TRUE(testsupport::runUntil([&] { return every(QStringLiteral("scopeRow")).size() == 2; }));
    expectShown({"scopeSearch", "scopeRow"}, QStringLiteral("05-search"));
    QQuickItem* cabin = nullptr;
    for (QQuickItem* row : every(QStringLiteral("scopeRow"))) {
        if (row->property("name").toString() == QStringLiteral("cabin")) {
            cabin = row;
        }
    }
    ASSERT_TRUE(cabin);
    desktop().click(onScreen(cabin).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return store.selectedScope().label() == QStringLiteral("cabin"); }));
    ASSERT_TRUE(testsupport::runUntil([&] { return !one("scopeSearch"); }));
    EXPECT_FALSE(composer.choice()->open());
    EXPECT_TRUE(composer.choice()->query().isEmpty());
    expectShown({"scopePillButton", "scopePillClear"}, QStringLiteral("06-chosen"));
    // Reopened, the search is empty and every project is listed again.
    click("scopePillButton");
    ASSERT_TRUE(testsupport::runUntil([&] { return one("scopeSearch"); }));
    QQuickItem* search = one("scopeSearch")->property("inputItem").value<QQuickItem*>();
    ASSERT_TRUE(search);
    EXPECT_TRUE(search->property("text").toString().isEmpty());
    ASSERT_TRUE(testsupport::runUntil([&] { return every(QStringLiteral("scopeRow")).size() == 4; }));
    desktop().key(QStringLiteral("Escape"));
    ASSERT_TRUE(testsupport::runUntil([&] { return !composer.choice()->open(); }));
    click("scopePillClear");
    ASSERT_TRUE(testsupport::runUntil([&] { return !store.selectedScope().isProject(); }));
}

TEST_F(ComposerWindow, AChipsMenuItemChosenWithThePointerWritesTheStore) {
    settled();
    click("aiChip");
    ASSERT_TRUE(testsupport::runUntil([&] { return menuItem(QStringLiteral("Gemini")); }));
    expectShown({"aiChip"}, QStringLiteral("07-ai-menu"));
    desktop().click(onScreen(menuItem(QStringLiteral("Gemini"))).center());
    ASSERT_TRUE(testsupport::runUntil(
        [&] { return store.preferredProvider() == std::optional<ProviderKind>(ProviderKind::gemini); }));
    ASSERT_TRUE(testsupport::runUntil([&] { return !menuItem(QStringLiteral("Gemini")); }));
    click("scopeChip");
    ASSERT_TRUE(testsupport::runUntil([&] { return menuItem(QStringLiteral("LAB notes")); }));
    desktop().click(onScreen(menuItem(QStringLiteral("LAB notes"))).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return store.selectedScope().label() == QStringLiteral("LAB notes"); }));
    expectShown({"aiChip", "scopeChip"}, QStringLiteral("08-chosen"));
}

TEST_F(ComposerWindow, SpaceHeldOnTheFocusedMicButtonIsOneHoldAndOneRelease) {
    settled();
    QQuickItem* mic = one("holdMic");
    ASSERT_TRUE(mic);
    auto* key = mic->findChild<HoldKey*>();
    ASSERT_TRUE(key);
    QList<bool> holds;
    QObject::connect(key, &HoldKey::holding, key, [&](bool down) { holds << down; });
    RepeatCounter counter;
    view->installEventFilter(&counter);
    mic->forceActiveFocus();
    ASSERT_TRUE(testsupport::runUntil([&] { return mic->hasActiveFocus(); }));
    desktop().keyDown(QStringLiteral("space"));
    // The X server repeats the held key on its own.
    ASSERT_TRUE(testsupport::runUntil([&] { return counter.repeats >= 3; }, 10s)) << counter.repeats;
    desktop().keyUp(QStringLiteral("space"));
    ASSERT_TRUE(testsupport::runUntil([&] { return holds.size() >= 2 && !key->held(); })) << holds.size();
    view->removeEventFilter(&counter);
    EXPECT_EQ(holds, (QList<bool>{true, false}));
    // The hold took the key: the button was not clicked by it.
    EXPECT_EQ(toggles, 0);
}

TEST_F(ComposerWindow, ListeningDrawsAtMost31FramesASecondAndThenNothing) {
    settled();
    store.setVoiceLevel(0.7);
    store.setVoiceListening(true);
    // The button widens into its capsule on a spring, then only the bars move.
    ASSERT_TRUE(testsupport::runUntil([&] { return one("micBars") && one("composerMic")->width() == 34; }));
    EXPECT_TRUE(keepsDrawing(10)) << "the bars move";
    const int listening = framesDuring(3000ms);
    std::cout << "[ figure ] composer listening: " << listening << " frames in 3 s\n";
    EXPECT_LE(listening, 3 * 31);
    breathes = true;
    expectShown({"micBars", "composerField"}, QStringLiteral("09-listening"));
    breathes = false;
    store.setVoiceListening(false);
    settled();
    const int ended = framesDuring(2000ms);
    std::cout << "[ figure ] composer once dictation ended: " << ended << " frames in 2 s\n";
    EXPECT_EQ(ended, 0);
}

TEST_F(FocusedComposerWindow, TheFieldHasTheKeyboardAtOnceAndTellsTheHostOfEachChange) {
    ASSERT_TRUE(fieldInput());
    ASSERT_TRUE(testsupport::runUntil([&] { return fieldInput()->hasActiveFocus(); }));
    EXPECT_EQ(focusChanges, QList<bool>{true});
    desktop().type(QStringLiteral("hi"));
    ASSERT_TRUE(testsupport::runUntil([&] { return store.draft() == QStringLiteral("hi"); }));
    // The mic button takes the focus from the field; asking again gives it back.
    click("holdMic");
    ASSERT_TRUE(testsupport::runUntil([&] { return focusChanges.size() == 2; }));
    EXPECT_EQ(focusChanges.last(), false);
    composer.setFocusRequested(false);
    composer.setFocusRequested(true);
    ASSERT_TRUE(testsupport::runUntil([&] { return fieldInput()->hasActiveFocus(); }));
    EXPECT_EQ(focusChanges, (QList<bool>{true, false, true}));
}

}  // namespace composerwindow
