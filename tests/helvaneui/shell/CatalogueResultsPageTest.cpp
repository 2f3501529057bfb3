// The Results page over the result catalogue: the first five rows, the
// link to every result from a catalogue total of six (not the rows handed
// over), unseen by the receipt's revision, "Personal" for a result without a
// known project, "Result" for one without content; "View" opens the row's
// revision through the host; drawn offscreen in the four looks.

#include "HelvaneUI/shell/CatalogueResultsPage.h"
#include "OffscreenWindow.h"
#include "PageLooks.h"

#include "support/Artefacts.h"
#include "support/EventLoop.h"

#include <QQmlContext>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds catalogue rows by hand and checks what the page makes of them, from plain values to
// pixels. The static functions are tested for rows and link text, then a page fed through
// setResults, then the calls it makes on the host's actions, and last the drawn views. The number
// of rows and the catalogue's total are set independently throughout, since the rows decide what
// is listed and the total decides the link.
ResultCatalog::InboxRow catalogueRow(const QString& id, qint64 revision, std::optional<QString> project,
                                     std::optional<qint64> lastRead, bool withContent = true) {
    ResultRecord record(id, revision, project, std::nullopt, u"research"_s, ResultState::ready,
                        ResultVerification::verified, ResultAvailability(), std::nullopt, u"2026-12-20T08:00:00Z"_s,
                        u"2026-12-20T08:00:00Z"_s, ResultReceipt{lastRead, false, false, std::nullopt});
    std::optional<ResultContent> content;
    // Without content the record still stands, which is how the fallback title and the line
    // without a summary are reached.
    if (withContent) {
        content = ResultContent(id, revision, u"Title "_s + id, u"Summary of "_s + id, std::nullopt, {}, std::nullopt,
                                std::nullopt, {}, {});
    }
    return ResultCatalog::InboxRow(std::move(record), std::move(content));
}

// Every row is at revision 2 and last read at 2, so none is unseen; a test that needs an unseen
// row puts in its own. The total is taken as given and may exceed the rows.
NotchResults catalogueOf(qsizetype count, qsizetype total) {
    NotchResults results;
    for (qsizetype index = 0; index < count; ++index) {
        results.rows.append(catalogueRow(u"result-%1"_s.arg(index + 1), 2, u"p1"_s, 2));
    }
    results.total = total;
    results.projectNames.insert(u"p1"_s, u"Atlas"_s);
    return results;
}

}  // namespace

TEST(CatalogueResultsPage, FiveRowsAndTheLinkFromTheCatalogueTotal) {
    const struct Case {
        const char* name;
        qsizetype rows;
        qsizetype total;
        qsizetype shown;
        // No value means no link; the page itself reports that as an empty string, hence the
        // value_or below.
        std::optional<QString> link;
    } cases[] = {
        {"no rows, a small total", 0, 2, 0, std::nullopt},
        {"no rows, yet a total of six", 0, 6, 0, u"All 6 results ↗"_s},
        {"seven of seven", 7, 7, 5, u"All 7 results ↗"_s},
        {"three of twelve", 3, 12, 3, u"All 12 results ↗"_s},
        {"five of five", 5, 5, 5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NotchResults results = catalogueOf(c.rows, c.total);
        // Seven rows are cut to five, while three of twelve stay three: the total adds no rows.
        EXPECT_EQ(CatalogueResultsPage::rowsOf(results).size(), c.shown);
        // The link needs a total above five: 5 gives none, 6 gives "All 6 results ↗".
        EXPECT_EQ(CatalogueResultsPage::allLinkFor(c.total), c.link);
        CatalogueResultsPage page;
        page.setResults(results);
        // Emptiness follows the rows, not the total, so the case of no rows and a total of six is
        // empty and has a link as well.
        EXPECT_EQ(page.empty(), c.rows == 0);
        EXPECT_EQ(page.allLink(), c.link.value_or(QString()));
    }
}

TEST(CatalogueResultsPage, UnseenProjectLabelAndTitle) {
    NotchResults results;
    results.projectNames.insert(u"p1"_s, u"Atlas"_s);
    // A row is unseen when its revision is above the last one read: 1 against none (0) is unseen,
    // 1 against 1 is seen, 3 against 2 is unseen again.
    results.rows = {catalogueRow(u"never-read"_s, 1, u"p1"_s, std::nullopt),
                    catalogueRow(u"read-once"_s, 1, u"p1"_s, 1), catalogueRow(u"newer-since"_s, 3, u"p1"_s, 2),
                    catalogueRow(u"no-project"_s, 1, std::nullopt, 1),
                    catalogueRow(u"unknown-project"_s, 1, u"gone"_s, 1, false)};
    results.total = 5;
    const QList<CatalogueResultsPage::Row> rows = CatalogueResultsPage::rowsOf(results);
    // Fatal, since the checks below index up to row 4.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_TRUE(rows.at(0).unseen) << "no receipt revision counts as 0";
    EXPECT_FALSE(rows.at(1).unseen);
    EXPECT_TRUE(rows.at(2).unseen);
    EXPECT_EQ(rows.at(0).line, u"Atlas · Summary of never-read"_s);
    // This row has no project at all, while the last one names "gone", which has no entry in the
    // project names; both read "Personal".
    EXPECT_EQ(rows.at(3).line, u"Personal · Summary of no-project"_s);
    EXPECT_EQ(rows.at(4).title, u"Result"_s);
    EXPECT_EQ(rows.at(4).line, u"Personal · "_s) << "no content: the line ends after the separator";
    // The reference carries the row's own revision 3, not the 2 last read.
    EXPECT_EQ(rows.at(2).ref, (ResultRef{u"newer-since"_s, 3, u"p1"_s}));
    // The project stays unset in the reference: "Personal" is only a label.
    EXPECT_EQ(rows.at(3).ref, (ResultRef{u"no-project"_s, 1, std::nullopt}));
}

TEST(CatalogueResultsPage, ViewAndTheLinkGoToTheHost) {
    // Declared before the host, so these outlive the actions that capture them by reference.
    QList<ResultRef> opened;
    int all = 0;
    ShellHost host;
    ShellActions actions;
    actions.openResult = [&](const ResultRef& ref) { opened << ref; };
    actions.openReady = [&] { ++all; };
    host.setActions(actions);
    CatalogueResultsPage page;
    page.setHost(&host);
    NotchResults results = catalogueOf(2, 9);
    // Revision 4 and no project set this row apart from the two made above, so the opened
    // reference can only have come from it.
    results.rows.append(catalogueRow(u"mine"_s, 4, std::nullopt, 1));
    page.setResults(results);
    page.view(u"mine"_s);
    // An id that is not among the rows opens nothing: the list below still holds one reference.
    page.view(u"not-listed"_s);
    page.openAll();
    EXPECT_EQ(opened, (QList<ResultRef>{{u"mine"_s, 4, std::nullopt}}));
    EXPECT_EQ(all, 1);
}

namespace {

// The look is the test's parameter, so each scheme, live or static, runs and reports as a test of
// its own.
class CatalogueLooks : public ::testing::TestWithParam<PageLook> {};

}  // namespace

TEST_P(CatalogueLooks, RowsDotsAndTheLink) {
    CatalogueResultsPage full;
    NotchResults results = catalogueOf(6, 12);
    // Revision 2 last read at 1: this is the one unseen row, so dots and title weights can be
    // compared with a seen row beside it.
    results.rows[0] = catalogueRow(u"fresh"_s, 2, u"p1"_s, 1);
    full.setResults(results);
    // Never given results, so it shows the state a page starts in.
    CatalogueResultsPage empty;
    // Created after both pages, so it is destroyed before them; its QML context holds plain
    // pointers to them.
    OffscreenWindow scene("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                          "Column { x: 12; y: 12; width: 456; spacing: 16\n"
                          "  FixtureResultsView { objectName: \"full\"; width: parent.width; model: fullPage }\n"
                          "  FixtureResultsView { objectName: \"empty\"; width: parent.width; model: emptyPage } }",
                          480, 420, {true, GetParam().scheme, GetParam().isStatic, false}, [&](QQmlContext& context) {
                              context.setContextProperty(u"fullPage"_s, &full);
                              context.setContextProperty(u"emptyPage"_s, &empty);
                          });
    testsupport::drainEvents();
    const QImage drawn = scene.grab();
    // The look and the renderer are both in the file name, so runs do not overwrite each other's
    // pictures.
    EXPECT_TRUE(drawn.save(testsupport::artefactPath(
        u"helvaneui-shell"_s,
        u"catalogue-results-%1-%2"_s.arg(QString::fromLatin1(GetParam().name), OffscreenWindow::rendererName()))));

    EXPECT_EQ(drawnItemsNamed(scene.find("full"), u"catalogueRow"_s).size(), 5);
    const QList<QQuickItem*> dots = drawnItemsNamed(scene.find("full"), u"unseenDot"_s);
    // Seen rows have a dot too, only hidden, so the count is five and visibility tells them apart.
    ASSERT_EQ(dots.size(), 5);
    EXPECT_TRUE(dots.at(0)->isVisible());
    EXPECT_FALSE(dots.at(1)->isVisible());
    // A point inside the first dot, mapped to the scene to find its pixel in the picture.
    const QPoint dot = dots.at(0)->mapToScene({3, 3}).toPoint();
    EXPECT_TRUE(nearColour(drawn.pixelColor(dot), QColor(134, 168, 224), 8))
        << drawn.pixelColor(dot).name().toStdString();
    const QList<QQuickItem*> titles = drawnItemsNamed(scene.find("full"), u"catalogueTitle"_s);
    EXPECT_EQ(titles.at(0)->property("font").value<QFont>().weight(), QFont::DemiBold);
    EXPECT_EQ(titles.at(1)->property("font").value<QFont>().weight(), QFont::Normal);
    const auto* link = drawnItemsNamed(scene.find("full"), u"allResults"_s).value(0);
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->isVisible());
    // The placeholder is made on a full page as well and merely hidden, so there is an item to
    // ask.
    EXPECT_FALSE(drawnItemsNamed(scene.find("full"), u"catalogueEmpty"_s).value(0)->isVisible());

    const auto* placeholder = drawnItemsNamed(scene.find("empty"), u"catalogueEmpty"_s).value(0);
    ASSERT_TRUE(placeholder);
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_EQ(drawnItemsNamed(scene.find("empty"), u"unavailableTitle"_s).value(0)->property("text").toString(),
              u"Nothing ready yet"_s);
    // Likewise the link exists on the empty page but is not shown.
    EXPECT_FALSE(drawnItemsNamed(scene.find("empty"), u"allResults"_s).value(0)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueLooks, pageLooks(), pageLookName);
