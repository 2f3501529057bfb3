// A project's insight sections: which sections the column shows for a set
// of blocks, the cuts of every list (three working chips, nine categories
// in rows of three with fillers, seven plans, nine log rows), shortened
// paths and tooltips, where taps go, the relative dates in two languages,
// and a section placed by name in the project's canvas.

#include "ProjectPageFixtures.h"

#include "HelvaneUI/foundation/RelativeMoment.h"
#include "HelvaneUI/projects/ProjectInsightSectionsModel.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace fixtures = projectpagefixtures;

namespace {

// Each list records the calls to one host action in order. The actions hold this object by
// reference, so it must live as long as the model that calls them.
struct Taps {
    QStringList asked;
    QStringList revealed;
    QStringList looked;
    QStringList browsed;
};

ProjectsRouteActions actionsFor(Taps& taps, bool browses) {
    ProjectsRouteActions actions;
    actions.ask = [&taps](const QString& id) { taps.asked.append(id); };
    actions.reveal = [&taps](const QString& path) { taps.revealed.append(path); };
    actions.quickLook = [&taps](const QString& path) { taps.looked.append(path); };
    // Without browseFiles the action stays empty, and the model then sends an opened category to
    // reveal instead. The flag lets a test run both ways.
    if (browses) {
        actions.browseFiles = [&taps](const QString& folder) { taps.browsed.append(folder); };
    }
    return actions;
}

// A missing key, or a value that is no list, gives an empty list and no error. Calling first() on
// the result is therefore right only where the list is known to have an entry.
QVariantList listOf(const QVariantMap& map, const char* key) {
    return map.value(QString::fromLatin1(key)).toList();
}

// The user's language for one test, and the one before it again after.
class ScopedLocale {
public:
    explicit ScopedLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    // Being in the destructor, this also runs when a failed ASSERT leaves the test early, so a
    // later test does not inherit the language.
    ~ScopedLocale() { QLocale::setDefault(before_); }

private:
    // A default-made QLocale is the default of that moment. Members are set up before the
    // constructor's body runs, so this holds the earlier language and not the new one.
    const QLocale before_;
};

}  // namespace

TEST(InsightSections, TheBlockSetChoosesTheSections) {
    struct Case {
        QSet<ProjectBlock> blocks;
        bool hasFolder;
        QVariantMap body;
    };
    // The expected map is written out in full and compared whole, so a section that shows when it
    // should not fails the case just as a missing one does.
    const auto body = [](bool work, bool files, bool plans, bool log, bool repository) {
        return QVariantMap{{u"work"_s, work},
                           {u"files"_s, files},
                           {u"plans"_s, plans},
                           {u"log"_s, log},
                           {u"repository"_s, repository}};
    };
    // A block alone does not always show a section: git without a folder on this computer leaves
    // repository off. The connections block adds no section to the column, so beside log only log
    // is on.
    const Case cases[] = {
        {{}, true, body(false, false, false, false, false)},
        {fixtures::everyBlock(), true, body(true, true, true, true, true)},
        {{ProjectBlock::git}, false, body(false, false, false, false, false)},
        {{ProjectBlock::plans}, true, body(false, false, true, false, false)},
        {{ProjectBlock::log, ProjectBlock::connections}, true, body(false, false, false, true, false)},
    };
    for (const Case& each : cases) {
        ProjectDetail detail = fixtures::full();
        if (!each.hasFolder) {
            detail.localPath.reset();
        }
        ProjectInsightSectionsModel model;
        model.setProject(detail, fixtures::insight(2, 2, 2), each.blocks, {});
        EXPECT_EQ(model.body(), each.body) << each.blocks.size();
    }
    ProjectInsightSectionsModel model;
    ProjectDetail noBranch = fixtures::full();
    noBranch.branch.reset();
    // The folder is still there, so a missing branch empties only the text at the end of the
    // heading and the section stays.
    model.setProject(noBranch, {}, {ProjectBlock::git}, {});
    EXPECT_EQ(model.repository().value(u"trailing"_s).toString(), QString()) << "no branch, no trailing text";
    EXPECT_TRUE(model.repository().value(u"shown"_s).toBool());
}

TEST(InsightSections, TheNowSectionShowsTheFirstThreeWorkingAIs) {
    ProjectDetail detail = fixtures::full();
    detail.workers.clear();
    // Five of the seven are working, at 1, 2, 4, 5 and 6. The idle ones are left out before the
    // cut to three, which gives w1, w2 and w4. Cutting first would leave only w1 and w2.
    const bool active[] = {false, true, true, false, true, true, true};
    for (int index = 0; index < 7; ++index) {
        detail.workers.append(ShellWorker{u"w%1"_s.arg(index), ProviderKind::gemini, u"Job %1"_s.arg(index), u"Dana"_s,
                                          u"Phase"_s, active[index]});
    }
    Taps taps;
    ProjectInsightSectionsModel model;
    // The block set is empty, yet the now section is still filled in: it does not depend on the
    // blocks.
    model.setProject(detail, {}, {}, actionsFor(taps, false));
    QStringList chips;
    for (const QVariant& chip : listOf(model.now(), "chips")) {
        chips.append(chip.toMap().value(u"id"_s).toString());
    }
    EXPECT_EQ(chips, (QStringList{u"w1"_s, u"w2"_s, u"w4"_s}));
    EXPECT_TRUE(model.now().value(u"active"_s).toBool());
    EXPECT_EQ(listOf(model.now(), "chips").first().toMap().value(u"provider"_s).toString(), u"gemini");
    // Asked once while someone works and once more below when no one does. Both calls land in the
    // same list, so the check at the end shows that asking works in either state and passes the
    // project's id.
    model.ask();

    // The workers stay in the list and only stop being active, so the idle text follows from no
    // one working and not from an empty list.
    for (ShellWorker& worker : detail.workers) {
        worker.active = false;
    }
    model.setProject(detail, {}, {}, actionsFor(taps, false));
    EXPECT_FALSE(model.now().value(u"active"_s).toBool());
    EXPECT_EQ(model.now().value(u"idleText"_s).toString(), u"No one is working on it right now");
    EXPECT_EQ(model.now().value(u"askLabel"_s).toString(), u"Ask about this project");
    model.ask();
    EXPECT_EQ(taps.asked, (QStringList{u"atlas"_s, u"atlas"_s}));
}

TEST(InsightSections, CategoriesComeThreeToARowWithFillers) {
    struct Case {
        int categories;
        QList<int> cardsPerRow;
        QList<int> fillers;
    };
    // Eleven categories are cut to nine, which makes three full rows. Four make a row of three and
    // a row of one, and two fillers bring the second to three places. With none there is no row at
    // all, not a row of three fillers.
    const Case cases[] = {{11, {3, 3, 3}, {0, 0, 0}}, {4, {3, 1}, {0, 2}}, {0, {}, {}}, {9, {3, 3, 3}, {0, 0, 0}}};
    for (const Case& each : cases) {
        ProjectInsight insight = fixtures::insight(each.categories, 0, 0);
        // The total is set apart from the number of categories: with eleven of them the heading
        // still reads "1 files", which shows that it is not counted from the cards.
        insight.totalFiles = each.categories == 0 ? 0 : 1;
        ProjectInsightSectionsModel model;
        model.setProject(fixtures::full(), insight, fixtures::everyBlock(), {});
        QList<int> cards;
        QList<int> fillers;
        for (const QVariant& row : listOf(model.files(), "rows")) {
            cards.append(int(listOf(row.toMap(), "cards").size()));
            fillers.append(row.toMap().value(u"fillers"_s).toInt());
        }
        EXPECT_EQ(cards, each.cardsPerRow) << each.categories;
        EXPECT_EQ(fillers, each.fillers) << each.categories;
        EXPECT_EQ(model.files().value(u"trailing"_s).toString(), each.categories == 0 ? u"0 files"_s : u"1 files"_s)
            << "the count is the total, written the same for a single file";
    }
}

TEST(InsightSections, PathsAreShortenedAndCardsSayWhereTheyLead) {
    // At most the last two parts of a path are shown. A slash at the end does not count as a part,
    // so "/home/me/code/" becomes "me/code", and a file directly under the root loses its leading
    // slash.
    const std::pair<QString, QString> paths[] = {
        {u"/home/me/code/atlas/Main.swift"_s, u"atlas/Main.swift"_s},
        {u"/home/me/code/"_s, u"me/code"_s},
        {u"README.md"_s, u"README.md"_s},
        {u"/README.md"_s, u"README.md"_s},
    };
    for (const auto& [path, shown] : paths) {
        EXPECT_EQ(ProjectInsightSectionsModel::shortPath(path), shown) << path.toStdString();
    }
    // The tooltip promises to open something only when the category has a folder, in step with
    // openCategory below, which does nothing without one.
    ProjectInsight::Category withFolder{u"Sources"_s, u"swift"_s, 3, u"/home/me/code/atlas/Sources"_s, {}};
    EXPECT_EQ(ProjectInsightSectionsModel::cardTooltip(withFolder), u"Open Sources in Files");
    ProjectInsight::Category without{u"Docs"_s, u"doc.text"_s, 2, std::nullopt, {}};
    EXPECT_EQ(ProjectInsightSectionsModel::cardTooltip(without), u"Docs");

    for (const bool browses : {false, true}) {
        Taps taps;
        ProjectInsightSectionsModel model;
        model.setProject(fixtures::full(), fixtures::insight(2, 0, 0), fixtures::everyBlock(),
                         actionsFor(taps, browses));
        const QVariantMap first = listOf(listOf(model.files(), "rows").first().toMap(), "cards").first().toMap();
        EXPECT_EQ(first.value(u"recent"_s).toString(), u"App/Main.swift");
        model.openCategory(1);
        EXPECT_TRUE(taps.revealed.isEmpty() && taps.browsed.isEmpty()) << "a category without a folder opens nothing";
        model.openCategory(0);
        // The host is given the whole folder path. Shortening is for what is shown and must not
        // reach an action.
        const QStringList expected{u"/home/me/code/atlas/part0"_s};
        EXPECT_EQ(browses ? taps.browsed : taps.revealed, expected);
        EXPECT_TRUE((browses ? taps.revealed : taps.browsed).isEmpty()) << "only one of the two is called";
    }
}

TEST(InsightSections, PlansCountWhatIsDoneAndShowTheFirstSeven) {
    // The model words its dates in the default language, so the test fixes one and the English
    // texts below hold on any computer.
    const ScopedLocale english(u"en_US"_s);
    ProjectInsight insight = fixtures::insight(0, 10, 0);
    for (int index = 0; index < 10; ++index) {
        // Plans 0, 3, 6 and 9 become done, four of ten. Plan 9 falls outside the seven rows but is
        // still counted, so the heading covers every plan and not just those shown.
        insight.plans[index].done = index % 3 == 0;
    }
    // The three cover the choice of symbol: plan 1 is pending and from a document, plan 4 is
    // pending with a capital in its source, and plan 3 is from a document but done.
    insight.plans[1].source = u"document"_s;
    insight.plans[4].source = u"Document"_s;
    insight.plans[3].source = u"document"_s;
    Taps taps;
    ProjectInsightSectionsModel model;
    // Relative dates are counted from this moment. It is set before the project so that the rows
    // are worded against the fixture's instant and not the real time.
    model.setNow(fixtures::instant());
    model.setProject(fixtures::full(), insight, fixtures::everyBlock(), actionsFor(taps, false));
    EXPECT_EQ(model.plans().value(u"trailing"_s).toString(), u"4/10 done");
    const QVariantList rows = listOf(model.plans(), "rows");
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.at(0).toMap().value(u"symbol"_s).toString(), u"checkmark.circle.fill");
    EXPECT_EQ(rows.at(1).toMap().value(u"symbol"_s).toString(), u"doc.text") << "pending, from a document";
    EXPECT_EQ(rows.at(3).toMap().value(u"symbol"_s).toString(), u"checkmark.circle.fill") << "done wins";
    EXPECT_EQ(rows.at(4).toMap().value(u"symbol"_s).toString(), u"circle") << "the source is compared with case";
    EXPECT_EQ(rows.at(0).toMap().value(u"detail"_s).toString(), u"Split the parser");
    EXPECT_EQ(rows.at(1).toMap().value(u"date"_s).toString(), u"2 days ago") << "numeric, wide units";
    EXPECT_EQ(rows.at(0).toMap().value(u"date"_s).toString(), u"1 day ago") << "numeric: never yesterday";
    model.openPlan(1);
    EXPECT_TRUE(taps.looked.isEmpty()) << "a plan without a path opens nothing";
    model.openPlan(0);
    EXPECT_EQ(taps.looked, QStringList{u"/home/me/code/atlas/PLAN0.md"_s});

    // With no plans the heading stays bare instead of reading "0/0 done", unlike the files
    // section, which does say "0 files". The note takes the place of the rows.
    model.setProject(fixtures::full(), fixtures::insight(0, 0, 0), fixtures::everyBlock(), {});
    EXPECT_EQ(model.plans().value(u"trailing"_s).toString(), QString());
    EXPECT_TRUE(model.plans().value(u"empty"_s).toBool());
    EXPECT_TRUE(model.plans().value(u"note"_s).toString().startsWith(u"No plans yet. Ask your AI"));
}

TEST(InsightSections, TheLogShowsNineEntriesOnATimeline) {
    const ScopedLocale english(u"en_US"_s);
    // Twelve entries go past the cut, one is both first and last, and none gives the empty state.
    for (const int entries : {12, 1, 0}) {
        ProjectInsightSectionsModel model;
        model.setNow(fixtures::instant());
        model.setProject(fixtures::full(), fixtures::insight(0, 0, entries), fixtures::everyBlock(), {});
        const QVariantList rows = listOf(model.log(), "rows");
        ASSERT_EQ(rows.size(), std::min(entries, 9));
        EXPECT_EQ(model.log().value(u"empty"_s).toBool(), entries == 0);
        for (int index = 0; index < rows.size(); ++index) {
            const QVariantMap row = rows.at(index).toMap();
            // The line joins a row to the next one shown. Of twelve entries the ninth row has none
            // although more entries follow, and a single entry has none either.
            EXPECT_EQ(row.value(u"line"_s).toBool(), index < rows.size() - 1) << "no line under the last shown";
            // The fixture alternates the kinds of its entries, so the marked rows are those with
            // an even index.
            EXPECT_EQ(row.value(u"job"_s).toBool(), index % 2 == 0);
        }
        if (!rows.isEmpty()) {
            EXPECT_EQ(rows.first().toMap().value(u"meta"_s).toString(), u"Dana · 1 hour ago");
        }
    }
    ProjectInsight insight = fixtures::insight(0, 0, 1);
    // Only the capital differs from a kind that would be marked, so this fails if the comparison
    // stops minding case.
    insight.log[0].kind = u"Job"_s;
    ProjectInsightSectionsModel model;
    model.setProject(fixtures::full(), insight, fixtures::everyBlock(), {});
    EXPECT_FALSE(listOf(model.log(), "rows").first().toMap().value(u"job"_s).toBool()) << "only \"job\" is violet";
}

TEST(InsightSections, RelativeDatesFollowTheLanguage) {
    const QDateTime now = fixtures::instant();
    struct Case {
        const char16_t* locale;
        QDateTime moment;
        RelativeUnits units;
        RelativePresentation presentation;
        const char16_t* text;
    };
    // Six days ahead are still told in days, and seven become one week. The named form has a word
    // for a neighbouring day, "tomorrow" or "morgen", while the numeric form keeps the number, as
    // in "1 day ago" and "vor 1 Tag". Abbreviated units shorten only the unit.
    const Case cases[] = {
        {u"en_US", now.addDays(1), RelativeUnits::wide, RelativePresentation::named, u"tomorrow"},
        {u"de_DE", now.addDays(1), RelativeUnits::wide, RelativePresentation::named, u"morgen"},
        {u"en_US", now.addDays(6), RelativeUnits::wide, RelativePresentation::named, u"in 6 days"},
        {u"en_US", now.addDays(7), RelativeUnits::wide, RelativePresentation::numeric, u"in 1 week"},
        {u"de_DE", now.addDays(6), RelativeUnits::wide, RelativePresentation::named, u"in 6 Tagen"},
        {u"en_US", now.addDays(-1), RelativeUnits::wide, RelativePresentation::numeric, u"1 day ago"},
        {u"de_DE", now.addDays(-1), RelativeUnits::wide, RelativePresentation::numeric, u"vor 1 Tag"},
        {u"en_US", now.addSecs(-3 * 3600), RelativeUnits::abbreviated, RelativePresentation::named, u"3 hr. ago"},
        {u"de_DE", now.addSecs(-3 * 3600), RelativeUnits::abbreviated, RelativePresentation::named, u"vor 3 Std."},
    };
    for (const Case& each : cases) {
        // The language is an argument here, so these cases do not depend on the default language.
        // The model below is given none and takes the default.
        EXPECT_EQ(relativeMoment(each.moment, now, QString::fromUtf16(each.locale), each.units, each.presentation),
                  QString::fromUtf16(each.text));
    }
    // The log is written in the user's language when it is worked out.
    ScopedLocale german(u"de_DE"_s);
    // The guard above lasts to the end of the test, so both the log and the plans are worded while
    // German is the default.
    ProjectInsightSectionsModel model;
    model.setNow(now);
    model.setProject(fixtures::full(), fixtures::insight(0, 1, 1), fixtures::everyBlock(), {});
    EXPECT_EQ(listOf(model.log(), "rows").first().toMap().value(u"meta"_s).toString(), u"Dana · vor 1 Stunde");
    EXPECT_EQ(listOf(model.plans(), "rows").first().toMap().value(u"date"_s).toString(), u"vor 1 Tag");
}

TEST(InsightSections, ASectionBlockAnswersOnlyToItsExactNames) {
    ProjectInsightSectionsModel model;
    // A fresh model has no page, and even a valid name then gets an empty answer. The test ends in
    // the same state after the page is taken away again.
    EXPECT_EQ(model.sectionOf(u"now"_s), QString()) << "outside a project page nothing shows";
    const ProjectDetail detail = fixtures::standardCase();
    // The insight is taken out of the detail with a dereference, so the fixture must carry one.
    // The last member, the page's own choice of blocks, is left empty here.
    model.setPage(ProjectPageValue(ProjectPageContext{detail, *detail.insight, {}}));
    // A known name comes back unchanged and anything else comes back empty. Neither capitals nor a
    // leading space are forgiven, and "git", although it is a block, is not the section's name:
    // that is "repo".
    const std::pair<QString, QString> names[] = {
        {u"now"_s, u"now"_s},         {u"files"_s, u"files"_s}, {u"plans"_s, u"plans"_s}, {u"log"_s, u"log"_s},
        {u"repo"_s, u"repo"_s},       {u"Now"_s, QString()},    {u"NOW"_s, QString()},    {u" now"_s, QString()},
        {u"Repository"_s, QString()}, {u"git"_s, QString()},    {QString(), QString()},
    };
    for (const auto& [name, section] : names) {
        EXPECT_EQ(model.sectionOf(name), section) << name.toStdString();
    }
    EXPECT_TRUE(model.body().value(u"work"_s).toBool()) << "every block, whatever the page's choice";
    // Only the folder is removed and the insight stays the same. The repository section goes with
    // it, while files, which is drawn from the insight, still answers.
    ProjectDetail away = detail;
    away.localPath.reset();
    model.setPage(ProjectPageValue(ProjectPageContext{away, *detail.insight, {}}));
    EXPECT_EQ(model.sectionOf(u"repo"_s), QString()) << "no folder on this computer";
    EXPECT_EQ(model.sectionOf(u"files"_s), u"files");
    // An empty page value clears the project that was there, so a section does not go on showing
    // the last page's contents.
    model.setPage(ProjectPageValue());
    EXPECT_FALSE(model.hasProject());
    EXPECT_EQ(model.sectionOf(u"files"_s), QString());
}
