// The scope and AI choice over the real conversation store: which projects
// the chip and the pill's list offer (the first 200, or those whose name
// holds the search), what the chips show for each scope and provider, and
// that a choice writes the store, closes the popover, and that choosing
// the current value again tells no observer.

#include "HelvaneKit/conversation/PresentationStore.h"
#include "HelvaneUI/conversation/ScopeChoiceModel.h"

#include <QSignalSpy>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace scopechoice {

QList<ProjectRow> numbered(int count) {
    QList<ProjectRow> projects;
    for (int n = 1; n <= count; ++n) {
        ProjectRow row;
        row.id = QStringLiteral("p%1").arg(n);
        row.name = QStringLiteral("Project %1").arg(n);
        row.summary = QStringLiteral("Summary ab");
        projects.append(row);
    }
    return projects;
}

QStringList namesOf(const QList<ProjectRow>& projects) {
    QStringList names;
    for (const ProjectRow& project : projects) {
        names.append(project.name);
    }
    return names;
}

class ScopeChoice : public ::testing::Test {
protected:
    void SetUp() override { choice.setStore(&store); }

    PresentationStore store{QStringLiteral("global"), [] { return QStringLiteral("r"); }};
    ScopeChoiceModel choice;
};

TEST(ScopeFilter, AnEmptySearchGivesTheFirst200AndASearchEveryMatch) {
    QList<ProjectRow> projects = numbered(250);
    projects[229].name = QStringLiteral("Zebra crossing");
    EXPECT_EQ(ScopeChoiceModel::filtered(projects, QString()).size(), 200);
    EXPECT_EQ(ScopeChoiceModel::filtered(projects, QStringLiteral("   \t ")).size(), 200);
    EXPECT_EQ(namesOf(ScopeChoiceModel::filtered(projects, QStringLiteral("zebra"))),
              QStringList{QStringLiteral("Zebra crossing")});
    // No limit on what a search finds.
    EXPECT_EQ(ScopeChoiceModel::filtered(projects, QStringLiteral("project")).size(), 249);
    EXPECT_TRUE(ScopeChoiceModel::filtered({}, QString()).isEmpty());
}

TEST(ScopeFilter, OnlyTheNameIsSearchedTrimmedOfBlanksInAnyCase) {
    QList<ProjectRow> projects = numbered(3);
    projects[0].name = QStringLiteral("LAB notes");
    projects[1].name = QStringLiteral("cabin");
    // Its id and summary hold "ab"; its name does not.
    projects[2].id = QStringLiteral("ab");
    projects[2].name = QStringLiteral("Garden");
    EXPECT_EQ(namesOf(ScopeChoiceModel::filtered(projects, QStringLiteral("  Ab  "))),
              (QStringList{QStringLiteral("LAB notes"), QStringLiteral("cabin")}));
    EXPECT_EQ(namesOf(ScopeChoiceModel::filtered(projects, QStringLiteral("\tAB\t"))).size(), 2);
    // A line break is not a blank here: nothing matches it.
    EXPECT_TRUE(ScopeChoiceModel::filtered(projects, QStringLiteral("ab\n")).isEmpty());
    // Folding is locale-free: a capital I is an i.
    projects[2].name = QStringLiteral("Istanbul");
    EXPECT_EQ(namesOf(ScopeChoiceModel::filtered(projects, QStringLiteral("ist"))),
              QStringList{QStringLiteral("Istanbul")});
}

TEST_F(ScopeChoice, TheChipAndThePillOfferTheProjectsAndMarkTheCurrent) {
    choice.setProjects(numbered(250));
    EXPECT_EQ(choice.chipTitles().size(), 200);
    EXPECT_EQ(choice.rows().size(), 200);
    EXPECT_EQ(choice.scopeName(), QStringLiteral("Auto"));
    EXPECT_EQ(choice.scopeLabel(), QStringLiteral("Project scope: Auto"));
    EXPECT_EQ(choice.pillTitle(), QStringLiteral("All projects"));
    EXPECT_TRUE(choice.allCurrent());
    choice.chooseListed(4);
    EXPECT_EQ(store.selectedScope(), ProjectScope::project(QStringLiteral("p5"), QStringLiteral("Project 5")));
    EXPECT_FALSE(choice.allCurrent());
    int marked = 0;
    for (const QVariant& row : choice.rows()) {
        marked += row.toMap().value(QStringLiteral("current")).toBool() ? 1 : 0;
    }
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(choice.rows().at(4).toMap().value(QStringLiteral("current")).toBool());
    // A scope that is not among the projects still shows its name, and no
    // row is marked, "All projects" included.
    store.select(ProjectScope::project(QStringLiteral("gone"), QStringLiteral("Archived app")));
    EXPECT_EQ(choice.scopeName(), QStringLiteral("Archived app"));
    EXPECT_EQ(choice.pillTitle(), QStringLiteral("Archived app"));
    EXPECT_EQ(choice.scopeId(), QStringLiteral("gone"));
    EXPECT_FALSE(choice.allCurrent());
    for (const QVariant& row : choice.rows()) {
        EXPECT_FALSE(row.toMap().value(QStringLiteral("current")).toBool());
    }
    choice.chooseListed(200);
    EXPECT_EQ(choice.scopeId(), QStringLiteral("gone"));
}

TEST_F(ScopeChoice, ARowChosenClosesThePopoverAndEmptiesTheSearch) {
    choice.setProjects(numbered(250));
    choice.setOpen(true);
    choice.setQuery(QStringLiteral("Project 23"));
    ASSERT_EQ(choice.rows().size(), 11);
    choice.pickProject(QStringLiteral("p230"), QStringLiteral("Project 230"));
    EXPECT_FALSE(choice.open());
    EXPECT_TRUE(choice.query().isEmpty());
    EXPECT_EQ(choice.rows().size(), 200);
    EXPECT_EQ(choice.pillTitle(), QStringLiteral("Project 230"));
    // Closed another way, the popover keeps its search.
    choice.setOpen(true);
    choice.setQuery(QStringLiteral("cab"));
    choice.setOpen(false);
    EXPECT_EQ(choice.query(), QStringLiteral("cab"));
    choice.pickAll();
    EXPECT_EQ(store.selectedScope(), ProjectScope::autoScope());
    EXPECT_TRUE(choice.query().isEmpty());
}

TEST_F(ScopeChoice, TheAIChipShowsTheChosenProviderOrAFaintClaudeForAuto) {
    EXPECT_EQ(choice.providerName(), QStringLiteral("Auto"));
    EXPECT_EQ(choice.providerMark(), QStringLiteral("claude"));
    EXPECT_DOUBLE_EQ(choice.providerMarkOpacity(), 0.55);
    EXPECT_EQ(choice.providerLabel(), QStringLiteral("AI: Auto"));
    EXPECT_EQ(choice.providerTitles(),
              (QStringList{QStringLiteral("Claude"), QStringLiteral("Codex"), QStringLiteral("Gemini")}));
    choice.chooseProviderAt(1);
    EXPECT_EQ(store.preferredProvider(), std::optional<ProviderKind>(ProviderKind::codex));
    EXPECT_EQ(choice.providerName(), QStringLiteral("Codex"));
    EXPECT_DOUBLE_EQ(choice.providerMarkOpacity(), 1);
    // A provider outside the choices shows as itself; the menu is unchanged.
    store.setPreferredProvider(ProviderKind::bedrock);
    EXPECT_EQ(choice.providerName(), QStringLiteral("Bedrock"));
    EXPECT_EQ(choice.providerMark(), QStringLiteral("bedrock"));
    EXPECT_EQ(choice.providerLabel(), QStringLiteral("AI: Bedrock"));
    EXPECT_EQ(choice.providerTitles().size(), 3);
    choice.chooseProvider(QString());
    EXPECT_EQ(store.preferredProvider(), std::nullopt);
}

TEST_F(ScopeChoice, ChoosingTheCurrentValueAgainTellsNoObserver) {
    choice.setProjects(numbered(3));
    choice.chooseListed(0);
    store.setPreferredProvider(ProviderKind::gemini);
    QSignalSpy scopes(&store, &PresentationStore::selectedScopeChanged);
    QSignalSpy providers(&store, &PresentationStore::preferredProviderChanged);
    QSignalSpy shownScope(&choice, &ScopeChoiceModel::scopeChanged);
    QSignalSpy shownProvider(&choice, &ScopeChoiceModel::providerChanged);
    choice.chooseListed(0);
    choice.chooseProject(QStringLiteral("p1"), QStringLiteral("Project 1"));
    choice.chooseProviderAt(2);
    choice.chooseProvider(QStringLiteral("gemini"));
    EXPECT_EQ(scopes.count(), 0);
    EXPECT_EQ(providers.count(), 0);
    EXPECT_EQ(shownScope.count(), 0);
    EXPECT_EQ(shownProvider.count(), 0);
    choice.chooseAuto();
    EXPECT_EQ(scopes.count(), 1);
}

}  // namespace scopechoice
