// The draft's attachment chips over the real conversation store (their
// titles, remove by id, which chips open for reading) and the slash
// commands a draft offers (which and how many, the menu's height, a pick),
// with the chips and the menu drawn offscreen in the four looks.

#include "OffscreenWindow.h"

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/AttachmentChipsModel.h"
#include "HelvaneUI/conversation/ComposerModel.h"
#include "HelvaneUI/conversation/SlashMatches.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace attachmentsandslash {

using Command = ConversationHooks::SlashCommand;
using Scheme = platform::DesktopAppearance::ColorScheme;

// Builds a host command list in the order given, each with the help text "About " plus its name,
// so "clear" carries "About clear". The names go through fromLatin1, which reads one byte as one
// character, so keep them to Latin-1. Nothing here sorts or drops duplicates, and the tests rely
// on that order.
QList<Command> commands(std::initializer_list<const char*> names) {
    QList<Command> all;
    for (const char* name : names) {
        all.append({QString::fromLatin1(name), QStringLiteral("About ") + QString::fromLatin1(name)});
    }
    return all;
}

// Reduces commands to their names in list order, so a comparison checks both which commands
// matched and how they are ordered.
QStringList namesOf(const QList<Command>& list) {
    QStringList names;
    for (const Command& command : list) {
        names.append(command.name);
    }
    return names;
}

// Calls the matching and height functions directly, without a composer or store. The command
// source is passed as a callable, so each case can supply its own host list.
TEST(SlashMatches, WhichCommandsADraftOffers) {
    // Nine, eight and seven commands surround the limit. A bare "/" matches every name, and the
    // result stops at seven: 9 gives 7, 8 gives 7, and 7 stays 7.
    const auto nine = [] { return commands({"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"}); };
    EXPECT_EQ(slashmatches::matches(u"/", nine).size(), 7);
    const auto eight = [] { return commands({"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"}); };
    EXPECT_EQ(slashmatches::matches(u"/", eight).size(), 7);
    const auto seven = [] { return commands({"a1", "a2", "a3", "a4", "a5", "a6", "a7"}); };
    EXPECT_EQ(slashmatches::matches(u"/", seven).size(), 7);
    const auto host = [] { return commands({"tab", "about", "Grab", "model", "abc"}); };
    // Anywhere in the name, any case, in the host's order.
    EXPECT_EQ(
        namesOf(slashmatches::matches(u"/ab", host)),
        (QStringList{QStringLiteral("tab"), QStringLiteral("about"), QStringLiteral("Grab"), QStringLiteral("abc")}));
    // The typed text is folded as well as the names: "/AB" finds the same four commands as "/ab",
    // and "model" stays out of both.
    EXPECT_EQ(namesOf(slashmatches::matches(u"/AB", host)).size(), 4);
    // A blank after the slash ends the offer. The "/ab " case proves it, since "/ab" alone has
    // four matches with this host. The next two cases show that the slash must be the very first
    // character.
    EXPECT_TRUE(slashmatches::matches(u"/x y", host).isEmpty());
    EXPECT_TRUE(slashmatches::matches(u"/ab ", host).isEmpty());
    EXPECT_TRUE(slashmatches::matches(u" /ab", host).isEmpty());
    EXPECT_TRUE(slashmatches::matches(u"ab", host).isEmpty());
    // With an empty source in place of a callable, even the bare slash that matches everything
    // gives an empty list.
    EXPECT_TRUE(slashmatches::matches(u"/", {}).isEmpty());
    // The expected heights fit 27 for each row plus 8 in total: 1 row is 35, 2 are 62, 3 are 89
    // and 4 are 116. Growth stops at four rows, so seven matches still give 116 although the list
    // may hold seven.
    EXPECT_EQ(slashmatches::menuHeight(1), 35);
    EXPECT_EQ(slashmatches::menuHeight(2), 62);
    EXPECT_EQ(slashmatches::menuHeight(3), 89);
    EXPECT_EQ(slashmatches::menuHeight(4), 116);
    EXPECT_EQ(slashmatches::menuHeight(7), 116);
}

// Joins a composer to a real store and a host with three commands, and counts how often that host
// is asked. The store is declared before the composer, so it is destroyed after it and the pointer
// given in SetUp stays valid for the composer's whole life.
class SlashComposer : public ::testing::Test {
protected:
    void SetUp() override {
        composer.setStore(&store);
        ConversationHooks hooks;
        hooks.slashCommands = [this] {
            ++asked;
            return commands({"model", "clear", "compact"});
        };
        composer.setHooks(hooks);
        // Reset after the hooks are in place, so that the count covers only what a test does,
        // whatever setting the hooks may have asked.
        asked = 0;
    }

    PresentationStore store{QStringLiteral("global"), [] { return QStringLiteral("r"); }};
    ComposerModel composer;
    int asked = 0;
};

// Follows one draft from typing to a pick. The composer keeps the host's answer for the draft, so
// the list, the rows and the height can be read repeatedly at the cost of one question.
TEST_F(SlashComposer, TheHostIsAskedOncePerDraftAndAPickLeavesTheCommandReadyToType) {
    int focusAsked = 0;
    QObject::connect(&composer, &ComposerModel::fieldFocusAsked, &composer, [&] { ++focusAsked; });
    composer.edit(QStringLiteral("/c"));
    EXPECT_EQ(asked, 1);
    // "model" has no "c", so two of the three commands remain and the menu is 2 * 27 + 8 = 62
    // high.
    EXPECT_EQ(namesOf(composer.slashMatches()), (QStringList{QStringLiteral("clear"), QStringLiteral("compact")}));
    EXPECT_EQ(composer.slashMenuHeight(), 62);
    // A row's title carries the slash, while the command's own name, which pickSlash takes, does
    // not.
    const QVariantMap first = composer.slashRows().value(0).toMap();
    EXPECT_EQ(first.value(QStringLiteral("title")).toString(), QStringLiteral("/clear"));
    EXPECT_EQ(first.value(QStringLiteral("about")).toString(), QStringLiteral("About clear"));
    // Reading the matches again asks nothing.
    composer.slashRows();
    composer.slashMatches();
    EXPECT_EQ(asked, 1);
    // The pick replaces the typed "/c" with the full command and a trailing blank. That blank lets
    // arguments follow at once and also closes the menu, since a draft with a blank after the
    // slash matches nothing. The focus signal must come exactly once.
    composer.pickSlash(QStringLiteral("compact"));
    EXPECT_EQ(store.draft(), QStringLiteral("/compact "));
    EXPECT_EQ(focusAsked, 1);
    EXPECT_TRUE(composer.slashRows().isEmpty());
    // A draft that is no command does not ask the host.
    const int before = asked;
    composer.edit(QStringLiteral("hello"));
    EXPECT_EQ(asked, before);
    // A slash draft that matches no command leaves the rows empty, just as plain text does.
    composer.edit(QStringLiteral("/zzz"));
    EXPECT_TRUE(composer.slashRows().isEmpty());
}

// Ties the chips model to a real store. Tests write attachments to the store and read rows from
// the model, so they also check that the model follows later changes to the store.
class Chips : public ::testing::Test {
protected:
    void SetUp() override { chips.setStore(&store); }
    // Collects the titles in row order, which the tests expect to be the order of the store's
    // attachments.
    QStringList titles() const {
        QStringList all;
        for (const QVariantMap& row : chips.chips()->rows()) {
            all.append(row.value(QStringLiteral("title")).toString());
        }
        return all;
    }

    PresentationStore store{QStringLiteral("global"), [] { return QStringLiteral("r"); }};
    AttachmentChipsModel chips;
};

// The id "t1" is given on purpose to both a pasted text and a file, to show that removal goes by
// id alone, whatever the kind.
TEST_F(Chips, TitlesCountEveryLineAndRemoveTakesEveryAttachmentOfTheId) {
    EXPECT_EQ(chips.chips()->count(), 0);
    store.setDraftAttachments({DraftAttachment::pastedText(QStringLiteral("t1"), QStringLiteral("one line")),
                               DraftAttachment::pastedText(QStringLiteral("t2"), QStringLiteral("ends\n")),
                               DraftAttachment::filePath(QStringLiteral("f1"), QStringLiteral("/tmp/a/photo.PNG")),
                               DraftAttachment::filePath(QStringLiteral("t1"), QStringLiteral("/tmp/a/notes.md"))});
    // Lines are counted as line breaks plus one, so "ends\n" has 2 although nothing follows the
    // break. The word "lines" does not change for a count of one. A file shows only the last part
    // of its path.
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Pasted text · 1 lines"), QStringLiteral("Pasted text · 2 lines"),
                                     QStringLiteral("photo.PNG"), QStringLiteral("notes.md")}));
    // The image test ignores the case of the extension: "PNG" counts. The symbol then tells a file
    // that is no image from a pasted text.
    EXPECT_TRUE(chips.chips()->rows().at(2).value(QStringLiteral("isImage")).toBool());
    EXPECT_EQ(chips.chips()->rows().at(3).value(QStringLiteral("symbol")).toString(), QStringLiteral("doc"));
    EXPECT_EQ(chips.chips()->rows().at(0).value(QStringLiteral("symbol")).toString(), QStringLiteral("doc.plaintext"));
    // Both "t1" entries go, the first and the last of four, and the two between them keep their
    // order. An unknown id then changes nothing.
    chips.remove(QStringLiteral("t1"));
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("Pasted text · 2 lines"), QStringLiteral("photo.PNG")}));
    chips.remove(QStringLiteral("missing"));
    EXPECT_EQ(chips.chips()->count(), 2);
}

// Opening goes by id, and the model decides by the kind of attachment. An image and another file
// are both tried, since either could have been treated as readable.
TEST_F(Chips, OnlyAPastedTextOpensForReading) {
    const QString text = QStringLiteral("first line\nsecond line");
    store.setDraftAttachments({DraftAttachment::pastedText(QStringLiteral("t"), text),
                               DraftAttachment::filePath(QStringLiteral("f"), QStringLiteral("/tmp/photo.jpg")),
                               DraftAttachment::filePath(QStringLiteral("g"), QStringLiteral("/tmp/doc.pdf"))});
    chips.open(QStringLiteral("f"));
    chips.open(QStringLiteral("g"));
    EXPECT_TRUE(chips.reading().isEmpty());
    chips.open(QStringLiteral("t"));
    // The model holds the id of the text being read and gives its content separately, so the two
    // can be checked apart after the removal below.
    EXPECT_EQ(chips.reading(), QStringLiteral("t"));
    EXPECT_EQ(chips.readingText(), text);
    // Removing the attachment leaves nothing to read.
    chips.remove(QStringLiteral("t"));
    EXPECT_TRUE(chips.readingText().isEmpty());
    // Closing clears the id itself, where the removal was checked only through the text.
    chips.close();
    EXPECT_TRUE(chips.reading().isEmpty());
}

// One look to draw. The name becomes part of both the test's name and the picture's, so it must be
// unique and made of letters and digits, as GoogleTest requires of parameter names.
struct Variant {
    const char* name;
    Scheme scheme;
    bool isStatic;
};

class ChipsAndMenuLooks : public ::testing::TestWithParam<Variant> {};

// The store and both models are declared before the scene, so the scene is destroyed first and its
// bindings never outlive the objects they read. The context does not own objects set as its
// properties.
TEST_P(ChipsAndMenuLooks, DrawWithoutAWarning) {
    PresentationStore store{QStringLiteral("global"), [] { return QStringLiteral("r"); }};
    store.setDraftAttachments(
        {DraftAttachment::pastedText(QStringLiteral("t"), QStringLiteral("a\nb\nc")),
         DraftAttachment::filePath(QStringLiteral("f"), QStringLiteral("/tmp/holiday-photo.jpg")),
         DraftAttachment::filePath(QStringLiteral("g"), QStringLiteral("/tmp/a-very-long-name-of-a-report.pdf"))});
    AttachmentChipsModel chips;
    chips.setStore(&store);
    ComposerModel composer;
    composer.setStore(&store);
    ConversationHooks hooks;
    hooks.slashCommands = [] {
        return QList<Command>{{QStringLiteral("model"), QStringLiteral("Choose the model that answers")},
                              {QStringLiteral("clear"), QString()},
                              {QStringLiteral("compact"), QStringLiteral("Fold the conversation so far into a "
                                                                         "short summary and keep going from it")}};
    };
    composer.setHooks(hooks);
    // The bare slash matches all three commands, which makes the menu 3 * 27 + 8 = 89 high.
    // Starting at y 60 it ends at 149, inside the 180 high scene.
    composer.edit(QStringLiteral("/"));
    OffscreenWindow scene(R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        AttachmentChips { x: 10; y: 10; width: 420; attachments: chips }
        SlashMenu { x: 10; y: 60; width: 320; height: slash.slashMenuHeight; commands: slash.slashRows }
    )",
                          440, 180, OffscreenWindow::Look{true, GetParam().scheme, GetParam().isStatic, false},
                          [&](QQmlContext& context) {
                              // These names must match the ones used in the QML text above, where
                              // "chips" and "slash" are looked up.
                              context.setContextProperty(QStringLiteral("chips"), &chips);
                              context.setContextProperty(QStringLiteral("slash"), &composer);
                          });
    // Pending events are handled first, so that the items are counted and the picture taken after
    // any queued work has run.
    testsupport::drainEvents();
    EXPECT_EQ(drawnItemsNamed(scene.window()->contentItem(), QStringLiteral("attachmentChip")).size(), 3);
    EXPECT_EQ(drawnItemsNamed(scene.window()->contentItem(), QStringLiteral("slashRow")).size(), 3);
    const QImage image = scene.grab();
    // A null image ends the test here, as there would be nothing to save. A picture that cannot be
    // written fails the test as well, because save() then returns false.
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(
        testsupport::artefactPath(QStringLiteral("helvaneui-conversation"),
                                  QStringLiteral("chips-and-slash-%1").arg(QString::fromLatin1(GetParam().name)))));
}

// Crosses the two colour schemes with live and static. The naming function makes failures read as
// "darkLive" instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Looks, ChipsAndMenuLooks,
                         ::testing::Values(Variant{"darkLive", Scheme::dark, false},
                                           Variant{"darkStatic", Scheme::dark, true},
                                           Variant{"lightLive", Scheme::light, false},
                                           Variant{"lightStatic", Scheme::light, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace attachmentsandslash
