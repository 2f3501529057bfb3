// The phone's message bar over a real conversation store: what it shows
// of the draft, the provider and the scope, and that every edit, choice
// and send goes to the store, which refuses a blank send without a word.

#include "HelvaneUI/phone/PhoneComposerModel.h"
#include "HelvaneKit/conversation/PresentationStore.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace composermodel {

namespace {

// Attaches a model to a store of its own, so every Bar starts with an empty draft, no chosen
// provider and the automatic scope. The tests work in both directions: they call the model and
// read the store, or change the store and read what the model now shows. The store's id source
// counts up from r1. The store is declared before the model, so it is built first and destroyed
// last, and the model's pointer to it holds for the model's whole life.
struct Bar {
    Bar() { model.setStore(&store); }

    PresentationStore store{QStringLiteral("global"),
                            [next = 0]() mutable { return QStringLiteral("r%1").arg(++next); }};
    PhoneComposerModel model;
};

// Only the id and the name are filled in, which is what the scope and the project list are checked
// on; the other fields keep their defaults.
ProjectRow project(const QString& id, const QString& name) {
    ProjectRow row;
    row.id = id;
    row.name = name;
    return row;
}

}  // namespace

TEST(PhoneComposerModel, ABlankDraftShowsVoiceAndASendOfNothingChangesNothing) {
    struct Case {
        const char* name;
        QString draft;
        // How the bar looks and whether a send is accepted are separate answers, so each case
        // states both. Two line breaks show the difference: the bar offers Send, yet the store
        // takes no turn and the draft stays.
        bool blank;
        bool sent;
    };
    // The second case adds a no-break space and an em space to the plain space and tab, so the
    // blank look has to cover Unicode spaces as well.
    const std::vector<Case> cases{
        {"empty", QString(), true, false},
        {"spaces and tabs", QStringLiteral("  \t\u00A0\u2003 "), true, false},
        {"line breaks alone", QStringLiteral("\n\n"), false, false},
        {"words", QStringLiteral("What changed?"), false, true},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // A new bar for each case keeps a turn or a draft from one case out of the next.
        Bar bar;
        bar.model.edit(one.draft);
        EXPECT_EQ(bar.model.draft(), one.draft);
        EXPECT_EQ(bar.model.blank(), one.blank);
        EXPECT_EQ(bar.model.sendSymbol(), one.blank ? QStringLiteral("waveform") : QStringLiteral("arrow.up"));
        EXPECT_EQ(bar.model.sendLabel(), one.blank ? QStringLiteral("Voice") : QStringLiteral("Send"));
        // The count is taken before the send, so the check is on what this one send added.
        const qsizetype before = bar.store.messages().size();
        bar.model.send();
        EXPECT_EQ(bar.store.messages().size(), before + (one.sent ? 1 : 0));
        EXPECT_EQ(bar.model.draft(), one.sent ? QString() : one.draft) << "a refused send leaves the draft";
        if (one.sent) {
            EXPECT_TRUE(bar.model.blank()) << "a send empties the field and the button turns back to Voice";
        }
    }
}

TEST(PhoneComposerModel, EditsGoToTheStoreFromThePhoneAndALongPasteKeeps16000) {
    Bar bar;
    QSignalSpy shown(&bar.model, &PhoneComposerModel::shownChanged);
    bar.model.edit(QStringLiteral("Hello"));
    EXPECT_EQ(bar.store.draft(), QStringLiteral("Hello"));
    EXPECT_EQ(bar.store.activeSurface(), Surface::phone);
    // At least one signal is asked for and not exactly one, so the model may announce a single
    // edit more than once.
    EXPECT_GE(shown.size(), 1);
    // The paste is 4000 characters over the limit. All its characters are the same, so the check
    // is on the length kept and not on which end is cut.
    bar.model.edit(QString(20000, u'x'));
    EXPECT_EQ(bar.model.draft(), QString(16000, u'x'));
    // Another surface writes the draft: the bar follows.
    bar.store.setDraft(QStringLiteral("from the notch"), Surface::notch, false);
    EXPECT_EQ(bar.model.draft(), QStringLiteral("from the notch"));
}

TEST(PhoneComposerModel, AttachmentsAloneAreSentFromTheBlankLook) {
    Bar bar;
    // The attachment goes straight into the store and the draft text stays empty, so the blank
    // look depends on the text alone.
    bar.store.setDraftAttachments({DraftAttachment::filePath(QStringLiteral("a1"), QStringLiteral("/tmp/plan.pdf"))});
    EXPECT_TRUE(bar.model.blank());
    EXPECT_EQ(bar.model.sendLabel(), QStringLiteral("Voice"));
    bar.model.send();
    // The same empty text was refused in the first test; here the attachment gives the store
    // something to send.
    ASSERT_EQ(bar.store.messages().size(), 1) << "the turn is made of the attachment alone";
    EXPECT_TRUE(bar.store.draftAttachments().isEmpty());
}

TEST(PhoneComposerModel, TheProviderMarkFollowsTheChoiceAndAProviderChosenElsewhere) {
    Bar bar;
    EXPECT_TRUE(bar.model.providerMark().isEmpty());
    // The menu's choices come from a static function and do not depend on the store or on the
    // current choice.
    const QVariantList items = PhoneComposerModel::providerItems();
    QStringList titles;
    for (const QVariant& item : items) {
        titles << item.toMap().value(QStringLiteral("title")).toString();
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Claude"), QStringLiteral("Codex"), QStringLiteral("Gemini")}));
    bar.model.chooseProvider(QStringLiteral("codex"));
    EXPECT_EQ(bar.store.preferredProvider(), std::optional<ProviderKind>(ProviderKind::codex));
    EXPECT_EQ(bar.model.providerMark(), QStringLiteral("codex"));
    // An empty id stands for the Auto entry: it clears the preference instead of storing a
    // provider.
    bar.model.chooseProvider(QString());
    EXPECT_FALSE(bar.store.preferredProvider().has_value()) << "Auto (your primary AI)";
    EXPECT_TRUE(bar.model.providerMark().isEmpty());
    // This provider is not among the three titles above, so the mark must come from the store's
    // preference and not from a search of the menu's items.
    bar.store.setPreferredProvider(ProviderKind::bedrock);
    EXPECT_EQ(bar.model.providerMark(), QStringLiteral("bedrock")) << "one the menu does not offer still shows";
}

TEST(PhoneComposerModel, TheScopeChipAndItsAnnouncementFollowTheChosenProject) {
    Bar bar;
    // Both projects carry the same name on purpose. A choice made by name could end at p1, so
    // choosing p2 and finding p2 in the store shows that the id decides.
    bar.model.setProjects({project(QStringLiteral("p1"), QStringLiteral("Atlas")),
                           project(QStringLiteral("p2"), QStringLiteral("Atlas"))});
    EXPECT_TRUE(bar.model.scopeChip().isEmpty());
    EXPECT_EQ(bar.model.scopeLabel(), QStringLiteral("Scope: Auto"));
    bar.model.chooseProject(QStringLiteral("p2"));
    EXPECT_EQ(bar.store.selectedScope(), ProjectScope::project(QStringLiteral("p2"), QStringLiteral("Atlas")))
        << "two projects of one name are two items, each choosing its own id";
    EXPECT_EQ(bar.model.scopeChip(), QStringLiteral("Atlas"));
    EXPECT_EQ(bar.model.scopeLabel(), QStringLiteral("Scope: Atlas"));
    bar.model.chooseProject(QStringLiteral("p1"));
    EXPECT_EQ(bar.store.selectedScope().projectId(), std::optional<QString>(QStringLiteral("p1")));
    // An unknown id and an empty id differ: the unknown one leaves p1 selected, while the empty
    // one further down goes back to the automatic scope.
    bar.model.chooseProject(QStringLiteral("gone"));
    EXPECT_EQ(bar.store.selectedScope().projectId(), std::optional<QString>(QStringLiteral("p1")))
        << "an id the list does not hold chooses nothing";
    bar.model.chooseProject(QString());
    EXPECT_FALSE(bar.store.selectedScope().isProject());
    EXPECT_TRUE(bar.model.scopeChip().isEmpty());
}

TEST(PhoneComposerModel, TheProjectSectionListsAtMost200) {
    Bar bar;
    EXPECT_TRUE(bar.model.projectItems().isEmpty()) << "an empty list leaves Auto alone";
    QList<ProjectRow> rows;
    // The ids run from p0 to p249. With 200 items, p0 first and Project 199 last, the list must
    // hold the front of the input in its order, and the last 50 are dropped.
    for (int i = 0; i < 250; ++i) {
        rows << project(QStringLiteral("p%1").arg(i), QStringLiteral("Project %1").arg(i));
    }
    bar.model.setProjects(rows);
    const QVariantList items = bar.model.projectItems();
    // The size is asserted so that first() and last() below never run on an empty list.
    ASSERT_EQ(items.size(), 200);
    EXPECT_EQ(items.first().toMap().value(QStringLiteral("id")).toString(), QStringLiteral("p0"));
    EXPECT_EQ(items.last().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Project 199"));
}

TEST(PhoneComposerModel, TheBarsOwnTexts) {
    const QVariantMap texts = PhoneComposerModel::texts();
    EXPECT_EQ(texts.value(QStringLiteral("placeholder")).toString(), QStringLiteral("Ask anything"));
    EXPECT_EQ(texts.value(QStringLiteral("aiSection")).toString(), QStringLiteral("AI"));
    EXPECT_EQ(texts.value(QStringLiteral("autoAI")).toString(), QStringLiteral("Auto (your primary AI)"));
    EXPECT_EQ(texts.value(QStringLiteral("projectSection")).toString(), QStringLiteral("Project"));
    EXPECT_EQ(texts.value(QStringLiteral("autoProject")).toString(), QStringLiteral("Auto"));
}

}  // namespace composermodel
