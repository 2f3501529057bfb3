// The inbox, a project's results and a result's page as a user meets them:
// one real window on the test's own X server under openbox, drawn by Qt
// Quick's OpenGL renderer on its render thread with animations running,
// clicked, typed at and scrolled through the X server's test extension.
// Pictures of the screen are kept.

#include "ResultGallery.h"
#include "ResultWindowScene.h"

#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneUI/results/ProjectResultsModel.h"
#include "HelvaneUI/results/ReadyInboxModel.h"
#include "HelvaneUI/results/ResultDetailModel.h"
#include "support/EventLoop.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
namespace surfaceswindow {

using resultgallery::named;

const QByteArray windowItems = R"(
    ReadyInboxView { objectName: "inbox"; x: 0; y: 0; width: 460; height: 900 }
    ProjectResultsView { objectName: "project"; x: 470; y: 0; width: 440; height: 900 }
    ResultDetailView { objectName: "detail"; x: 920; y: 0; width: 480; height: 900 }
)";

const QDateTime now = QDateTime(QDate(2026, 11, 27), QTime(12, 0), Qt::UTC);

ResultRecord record(const QString& id, const QString& kind, const QDateTime& at) {
    ResultReceipt receipt;
    receipt.lastReadRevision = 1;
    const QString time = at.toString(Qt::ISODate);
    return ResultRecord(id, 1, u"p1"_s, std::nullopt, kind, ResultState::ready, ResultVerification::verified,
                        ResultAvailability(), std::nullopt, time, time, receipt);
}

// 55 ready reports and 49 approvals, 104 in all; the reports of topics
// "Bookings" and "Fleet" and none.
ResultCatalog inboxCatalogue() {
    ResultCatalog catalogue;
    for (int i = 0; i < 104; ++i) {
        const QString id = u"w%1"_s.arg(i, 4, 10, QChar(u'0'));
        const bool report = i < 55;
        catalogue.upsert(record(id, report ? u"report"_s : u"approval"_s, now.addSecs(-600 * i)));
        QList<Facet> facets;
        if (report && i % 3 != 2) {
            const QString topic = i % 3 == 0 ? u"Bookings"_s : u"Fleet"_s;
            facets << Facet(Facet::Dimension::topic, topic, topic);
        }
        catalogue.setContent(ResultContent(id, 1, (report ? u"Report %1"_s : u"Approval %1"_s).arg(i),
                                           u"Summary of %1"_s.arg(i), std::nullopt, facets, std::nullopt, std::nullopt,
                                           {}, {}));
    }
    return catalogue;
}

class ResultSurfacesWindow : public ResultWindowScene {
protected:
    void SetUp() override { open(windowItems, u"Result surfaces"_s, QSize(1400, 900)); }

    // The shown items under `under` whose names start so, each with a place
    // on the screen inside `within` and something drawn in it. A list's
    // rows are counted within the list, which clips the rows it keeps
    // ready beyond its edges.
    int drawnUnder(const QImage& screen, QQuickItem* under, const QString& prefix, QRect within) {
        int drawn = 0;
        for (QQuickItem* item : resultgallery::itemsUnder(under)) {
            if (!item->objectName().startsWith(prefix) || !resultgallery::shown(item)) {
                continue;
            }
            const QRect place = placeOf(item).intersected(within);
            // A row cut by the list's edge to a strip of its padding shows
            // nothing yet; a line shorter than that is counted whole.
            const int needed = std::min(24, int(item->height()));
            if (needed > 0 && place.height() >= needed) {
                EXPECT_TRUE(walk::drawnIn(screen, place)) << item->objectName().toStdString();
                ++drawn;
            }
        }
        return drawn;
    }
    QQuickItem* entry(QQuickItem* under, const QString& key) {
        for (QQuickItem* item : resultgallery::itemsUnder(under)) {
            if (item->objectName() == key && resultgallery::shown(item)) {
                return item;
            }
        }
        return nullptr;
    }
};

TEST_F(ResultSurfacesWindow, FiltersSearchPagesScrollingStagesAndReceiptsThroughRealInput) {
    auto* inbox = modelOf<ReadyInboxModel>("inbox", "inbox");
    auto* results = modelOf<ProjectResultsModel>("project", "results");
    auto* detail = modelOf<ResultDetailModel>("detail", "detail");
    ASSERT_TRUE(inbox && results && detail);
    // The project's screen is the host's, made with its project.
    auto* project = new ProjectResultsModel(u"p1"_s, u"Brackwell"_s, std::nullopt, std::nullopt, scene);
    named(scene, u"project"_s)->setProperty("results", QVariant::fromValue(project));
    ResultActionsHandler actions;
    actions.open = [this](ResultRef ref) { heard << u"open "_s + ref.resultId; };
    actions.receipt = [this](QString id, ReceiptOp op) { heard << u"receipt %1 %2"_s.arg(id).arg(int(op.value())); };
    const ResultCatalog catalogue = inboxCatalogue();
    const QHash<QString, QString> names{{u"p1"_s, u"Brackwell"_s}};
    inbox->show(ViewState<ResultCatalog>::loaded(catalogue), names, now, actions);
    project->show(ViewState<ResultCatalog>::loaded(catalogue), now, actions);
    // The page keeps the headline, so that its buttons stand in the window.
    ResultContent content = ResultFixtures::operatorsContent();
    content.descriptor->blocks.resize(1);
    detail->show(ResultFixtures::operatorsRecord(), content, u"Brackwell"_s, RenderSurface::desktop,
                 QDateTime(QDate(2026, 11, 27), QTime(9, 0), Qt::UTC), actions);
    view->show();
    ASSERT_TRUE(testsupport::runUntil([&] { return !desktop.windowPlace(view->title()).isEmpty() && frames > 0; }));
    ASSERT_TRUE(view->rendererInterface());
    EXPECT_EQ(view->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);

    QQuickItem* inboxView = named(scene, u"inbox"_s);
    QQuickItem* projectView = named(scene, u"project"_s);
    QQuickItem* detailView = named(scene, u"detail"_s);
    const QRect inboxPlace = placeOf(inboxView);
    const QRect projectPlace = placeOf(projectView);
    QQuickItem* list = named(inboxView, u"inboxList"_s);
    QQuickItem* projectList = named(projectView, u"projectList"_s);
    ASSERT_TRUE(list && projectList);
    QImage screen = picture(u"surfaces"_s);
    EXPECT_EQ(drawnUnder(screen, inboxView, u"inboxTitle"_s, inboxPlace), 1);
    EXPECT_GE(drawnUnder(screen, inboxView, u"inboxRow"_s, placeOf(list)), 5);
    EXPECT_EQ(drawnUnder(screen, projectView, u"projectTitle"_s, projectPlace), 1);
    EXPECT_GE(drawnUnder(screen, projectView, u"projectRow"_s, placeOf(projectList)), 4);
    EXPECT_EQ(drawnUnder(screen, detailView, u"detailTitle"_s, placeOf(detailView)), 1);

    // The three filters, each click drawing its rows.
    for (const auto& [name, filter] :
         QList<std::pair<QString, int>>{{u"Needs you"_s, 1}, {u"All"_s, 2}, {u"Ready"_s, 0}}) {
        QQuickItem* button = named(inboxView, u"inboxFilter:"_s + name);
        ASSERT_TRUE(button);
        clickOn(button);
        ASSERT_TRUE(testsupport::runUntil([&] { return inbox->filter() == filter; })) << name.toStdString();
        screen = picture(u"inbox-filter-"_s + QString::number(filter));
        EXPECT_GE(drawnUnder(screen, inboxView, u"inboxRow"_s, placeOf(list)), 5) << name.toStdString();
    }

    // The search field takes the keyboard under the window manager, and the
    // list follows each character.
    QQuickItem* search = named(inboxView, u"inboxSearch"_s);
    clickOn(search);
    auto* input = search->property("inputItem").value<QQuickItem*>();
    ASSERT_TRUE(input);
    ASSERT_TRUE(testsupport::runUntil([&] { return input->hasActiveFocus(); }));
    const QString typed = u"Report 5"_s;
    for (qsizetype i = 1; i <= typed.size(); ++i) {
        desktop.type(typed.mid(i - 1, 1));
        ASSERT_TRUE(testsupport::runUntil([&] { return inbox->query() == typed.left(i); })) << i;
    }
    // "Report 5" and "Report 50"…"Report 54".
    EXPECT_EQ(inbox->rows().size(), 6);
    screen = picture(u"inbox-search"_s);
    EXPECT_EQ(drawnUnder(screen, inboxView, u"inboxRow"_s, placeOf(list)), 6);
    for (qsizetype i = 0; i < typed.size(); ++i) {
        desktop.key(u"BackSpace"_s);
    }
    ASSERT_TRUE(testsupport::runUntil([&] { return inbox->query().isEmpty(); }));

    // 55 ready rows: the wheel down to "Show more (1)", one click, and the
    // last row takes its place.
    const QPoint overList = placeOf(list).center();
    const auto wheelUntil = [&](const std::function<bool()>& done) {
        for (int step = 0; step < 200 && !done(); ++step) {
            desktop.scroll(overList, true);
            testsupport::runUntil(done, std::chrono::milliseconds(50));
        }
        return done();
    };
    ASSERT_TRUE(wheelUntil([&] {
        QQuickItem* more = entry(inboxView, u"inboxShowMore"_s);
        return more && placeOf(more).intersected(inboxPlace) == placeOf(more);
    }));
    ASSERT_TRUE(settle());
    QQuickItem* more = entry(inboxView, u"inboxShowMore"_s);
    EXPECT_EQ(more->property("text"), u"Show more (1)"_s);
    clickOn(more);
    ASSERT_TRUE(testsupport::runUntil([&] { return inbox->pageLimit() == 100; }));
    EXPECT_FALSE(inbox->entries()->keys().contains(u"more"_s));
    screen = picture(u"inbox-shown-more"_s);
    EXPECT_GE(drawnUnder(screen, inboxView, u"inboxRow"_s, placeOf(list)), 5);

    // All 104: the wheel to the end shows rows, not blank space.
    clickOn(named(inboxView, u"inboxFilter:All"_s));
    ASSERT_TRUE(testsupport::runUntil([&] { return inbox->filter() == 2; }));
    ASSERT_TRUE(wheelUntil([&] { return list->property("item").value<QQuickItem*>()->property("atYEnd").toBool(); }));
    screen = picture(u"inbox-end"_s);
    EXPECT_GE(drawnUnder(screen, inboxView, u"inboxRow"_s, placeOf(list)), 5);
    const QString last = inbox->entries()->keys().last();
    QQuickItem* lastRow = entry(inboxView, u"inboxEntry:"_s + last);
    ASSERT_TRUE(lastRow) << last.toStdString();
    EXPECT_TRUE(placeOf(list).contains(placeOf(lastRow).center()));

    // A click on a row opens it once.
    heard.clear();
    clickOn(lastRow);
    ASSERT_TRUE(testsupport::runUntil([&] { return !heard.isEmpty(); }));
    testsupport::runUntil([&] { return heard.size() > 1; }, std::chrono::milliseconds(300));
    EXPECT_EQ(heard, QStringList{u"open "_s + last.mid(4)});

    // A kind, then a topic; the breadcrumb follows each.
    QQuickItem* kindRow = entry(projectView, u"projectEntry:kind:report"_s);
    ASSERT_TRUE(kindRow);
    clickOn(kindRow);
    ASSERT_TRUE(testsupport::runUntil([&] { return project->selection().kind == u"report"_s; }));
    screen = picture(u"project-kind"_s);
    EXPECT_EQ(project->countLine(), u"55 results · 2 groups"_s);
    EXPECT_EQ(drawnUnder(screen, projectView, u"projectTitle"_s, projectPlace), 1);
    EXPECT_EQ(drawnUnder(screen, projectView, u"projectTopicRow"_s, placeOf(projectList)), 2);
    QQuickItem* topicRow = entry(projectView, u"projectEntry:topic:Fleet"_s);
    ASSERT_TRUE(topicRow);
    clickOn(topicRow);
    ASSERT_TRUE(testsupport::runUntil([&] { return project->selection().topic == u"Fleet"_s; }));
    screen = picture(u"project-topic"_s);
    EXPECT_EQ(named(projectView, u"projectBreadcrumb"_s)->property("text"), u"Brackwell › Results › Reports › Fleet"_s);
    EXPECT_EQ(drawnUnder(screen, projectView, u"projectBreadcrumb"_s, projectPlace), 1);
    EXPECT_GE(drawnUnder(screen, projectView, u"projectRow"_s, placeOf(projectList)), 5);

    // "Pin" and "Archive" on the result's page reach the handler.
    heard.clear();
    clickOn(named(detailView, u"detailPin"_s));
    ASSERT_TRUE(testsupport::runUntil([&] { return heard.size() == 1; }));
    clickOn(named(detailView, u"detailArchive"_s));
    ASSERT_TRUE(testsupport::runUntil([&] { return heard.size() == 2; }));
    const QString id = ResultFixtures::operatorsId;
    EXPECT_EQ(heard, (QStringList{u"receipt %1 %2"_s.arg(id).arg(int(ReceiptOp::Case::pin)),
                                  u"receipt %1 %2"_s.arg(id).arg(int(ReceiptOp::Case::archive))}));

    // Once nothing changes, nothing is drawn: the pointer leaves the window
    // and the button it was on has heard that it left.
    desktop.moveTo(QPoint(0, 0));
    ASSERT_TRUE(
        testsupport::runUntil([&] { return !named(detailView, u"detailArchive"_s)->property("hovered").toBool(); }));
    ASSERT_TRUE(settle());
    const int still = frames;
    testsupport::runUntil([&] { return frames != still; }, std::chrono::milliseconds(2000));
    EXPECT_EQ(frames - still, 0) << "frames drawn while nothing changed";
}

}  // namespace surfaceswindow
}  // namespace
