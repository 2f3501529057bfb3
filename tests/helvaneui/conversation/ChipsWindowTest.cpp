// The attachment chips and the slash menu as the app shows them: a real
// window on the test's own X server under openbox, drawn by OpenGL (Mesa)
// in the threaded render loop, used through XTest. A click on a pasted
// text's chip opens the whole text, which the pointer selects; a file's
// chip opens nothing; a remove button takes its chip away; a slash command
// typed into the field is picked from the menu with the pointer.

#include "ViewWindow.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/AttachmentChipsModel.h"
#include "HelvaneUI/conversation/ComposerModel.h"
#include "HelvaneUI/conversation/ConversationHooksScope.h"
#include "support/EventLoop.h"

#include <gtest/gtest.h>

namespace chipswindow {

using namespace std::chrono_literals;
using conversationdesktop::desktop;

// Puts the chips, the slash menu and the composer field in one window over one store. Pointer and
// keys go in through the desktop, and the effects are read back from the store, the models and the
// drawn items. Input arrives through the event loop, so tests wait for a result with runUntil and
// do not check it straight after a click.
class ChipsWindow : public ViewWindow {
protected:
    void SetUp() override {
        QString pasted;
        // Each of the 40 lines ends with a break, so the chip counts 41 lines, and the tests look
        // it up by that number.
        for (int line = 1; line <= 40; ++line) {
            pasted += QStringLiteral("Line %1 of the pasted report, kept whole\n").arg(line);
        }
        store.setDraftAttachments({DraftAttachment::pastedText(QStringLiteral("t"), pasted),
                                   DraftAttachment::filePath(QStringLiteral("f"), QStringLiteral("/tmp/plan.pdf"))});
        chips.setStore(&store);
        composer.setStore(&store);
        hooks.slashCommands = [] {
            return QList<ConversationHooks::SlashCommand>{{QStringLiteral("model"), QStringLiteral("Choose the model")},
                                                          {QStringLiteral("clear"), QStringLiteral("Start afresh")},
                                                          {QStringLiteral("compact"), QStringLiteral("Fold it up")}};
        };
        // The menu's y is worked out from its height, so its lower edge stays 6 above the field at
        // 340 while it grows upwards: two rows are 62 high and start at 272. With no rows it is
        // hidden, which the tests see as no "slashMenu" found.
        open(QStringLiteral("Chips"), QSize(680, 420), R"(
            ConversationHooksScope {
                objectName: "scope"
                anchors.fill: parent
                AttachmentChips { x: 20; y: 20; width: 640; attachments: chips }
                SlashMenu {
                    x: 20; y: 340 - height - 6; width: 320
                    height: composer.slashMenuHeight
                    visible: composer.slashRows.length > 0
                    commands: composer.slashRows
                    onPicked: name => composer.pickSlash(name)
                }
                GlobalComposer { x: 20; y: 340; width: 640; model: composer }
            }
        )",
             {{QStringLiteral("chips"), &chips}, {QStringLiteral("composer"), &composer}});
        // The scope exists only once the QML is loaded, so the hooks are set after open(). They go
        // to the scope around the field, not to the composer directly. If the scope is not found,
        // the fatal failure here keeps the test body from running.
        auto* scope = view->contentItem()->findChild<ConversationHooksScope*>(QStringLiteral("scope"));
        ASSERT_TRUE(scope);
        scope->setHooks(hooks);
    }
    void expectShown(std::initializer_list<const char*> names, const QString& picture) {
        // The qualified name is needed: this two-argument version hides the base's, so a plain
        // call with three arguments would not compile. It gives every picture of this fixture the
        // same group name.
        ViewWindow::expectShown(names, QStringLiteral("chips-window"), picture);
    }
    // Finds a chip by its shown title, since all chips share one object name. The result is null
    // when no title fits, so assert it before asking where it is on screen. With equal titles the
    // first one wins.
    QQuickItem* chip(const QString& title) const {
        for (QQuickItem* item : every(QStringLiteral("attachmentChip"))) {
            if (item->property("title").toString() == title) {
                return item;
            }
        }
        return nullptr;
    }

    PresentationStore store{QStringLiteral("global"), [] { return QStringLiteral("r"); }};
    AttachmentChipsModel chips;
    ComposerModel composer;
    ConversationHooks hooks;
};

TEST_F(ChipsWindow, APastedTextOpensWholeAndSelectableAFileOpensNothing) {
    expectShown({"attachmentChips", "attachmentChip", "attachmentTitle"}, QStringLiteral("01-chips"));
    ASSERT_TRUE(chip(QStringLiteral("plan.pdf")));
    desktop().click(onScreen(chip(QStringLiteral("plan.pdf"))).center());
    // That nothing opens cannot be waited for as a condition, so the test gives the click a fixed
    // time to take effect before it checks.
    runFor(300ms);
    EXPECT_TRUE(chips.reading().isEmpty());
    EXPECT_FALSE(one("pastedText"));
    ASSERT_TRUE(chip(QStringLiteral("Pasted text · 41 lines")));
    desktop().click(onScreen(chip(QStringLiteral("Pasted text · 41 lines"))).center());
    // The text item appears only after the click has been handled, so its pointer is fetched after
    // this wait.
    ASSERT_TRUE(testsupport::runUntil([&] { return one("pastedText"); }));
    QQuickItem* text = one("pastedText");
    // Compared with the stored content, so a text that was shortened or lost its last line break
    // would fail.
    EXPECT_EQ(text->property("text").toString(), store.draftAttachments().first().content);
    expectShown({"pastedText"}, QStringLiteral("02-reading"));
    // Drag over the first line's words.
    const QRect place = onScreen(text);
    const QPoint from(place.left() + 14, place.top() + 20);
    const QPoint to(place.left() + 160, place.top() + 20);
    desktop().press(from);
    for (int step = 1; step <= 4; ++step) {
        // Multiplying before dividing makes the last step land exactly on the end point: over 146
        // pixels the offsets are 37, 73, 110 and 146. The moves between press and release make it
        // a drag and not a click.
        desktop().moveTo(from + (to - from) * step / 4);
    }
    desktop().release();
    ASSERT_TRUE(testsupport::runUntil([&] { return !text->property("selectedText").toString().isEmpty(); }));
    EXPECT_TRUE(text->property("selectedText").toString().startsWith(QStringLiteral("Line 1")))
        << text->property("selectedText").toString().toStdString();
    desktop().key(QStringLiteral("Escape"));
    // Waits for both the model and the drawn item, so that the next click meets the chips with the
    // reading view gone.
    ASSERT_TRUE(testsupport::runUntil([&] { return chips.reading().isEmpty() && !one("pastedText"); }));
    // The remove button takes out the file's chip only.
    QQuickItem* remove = nullptr;
    // Every chip's button has the same object name, so the right one is found by being inside the
    // "plan.pdf" chip.
    for (QQuickItem* button : every(QStringLiteral("attachmentRemove"))) {
        if (chip(QStringLiteral("plan.pdf"))->isAncestorOf(button)) {
            remove = button;
        }
    }
    ASSERT_TRUE(remove);
    desktop().click(onScreen(remove).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return store.draftAttachments().size() == 1; }));
    EXPECT_EQ(store.draftAttachments().first().id, QStringLiteral("t"));
}

// Runs the whole path of a pick with real input: keys change the draft, the draft fills the menu,
// a click picks a row, and the focus must be back in the field for the next keys.
TEST_F(ChipsWindow, ASlashCommandIsPickedWithThePointer) {
    settled();
    EXPECT_FALSE(one("slashMenu"));
    click("composerField");
    desktop().type(QStringLiteral("/c"));
    // Waits for exactly two rows, not just for some: the "/" alone already offers all three
    // commands, and the "c" then leaves "clear" and "compact".
    ASSERT_TRUE(testsupport::runUntil([&] { return every(QStringLiteral("slashRow")).size() == 2; }));
    expectShown({"slashMenu", "slashRow"}, QStringLiteral("03-slash"));
    QQuickItem* compact = nullptr;
    for (QQuickItem* row : every(QStringLiteral("slashRow"))) {
        if (row->property("command").toString() == QStringLiteral("compact")) {
            compact = row;
        }
    }
    ASSERT_TRUE(compact);
    desktop().click(onScreen(compact).center());
    ASSERT_TRUE(testsupport::runUntil([&] { return store.draft() == QStringLiteral("/compact "); }));
    ASSERT_TRUE(testsupport::runUntil([&] { return !one("slashMenu"); }));
    // Active focus is asked of the inner input item, the one the field exposes as "inputItem". The
    // wait matters because keys typed before the focus returns could go elsewhere.
    QQuickItem* field = one("composerField")->property("inputItem").value<QQuickItem*>();
    ASSERT_TRUE(testsupport::runUntil([&] { return field->hasActiveFocus(); }));
    // The field takes typing after the command.
    desktop().type(QStringLiteral("now"));
    // This also proves where the cursor is: the letters land after the blank only if the pick left
    // it at the end of the draft.
    ASSERT_TRUE(testsupport::runUntil([&] { return store.draft() == QStringLiteral("/compact now"); }));
}

}  // namespace chipswindow
