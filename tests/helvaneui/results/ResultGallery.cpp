/*
 * Supplies two gallery scenes as QML text and the helpers tests use to fill, search and operate
 * them. Each text has a matching fill function, items with fill and viewItems with fillViews,
 * which must run after the scene has been created from that text. The two sides are tied together
 * by objectName alone: the fill functions find a block by its name and set its payload from the
 * sample results. The remaining helpers walk the visual tree, read accessible text, send mouse
 * clicks and wait for a window to settle.
 */
#include "ResultGallery.h"

#include "HelvaneKit/results/FixtureResultResolver.h"
#include "HelvaneKit/results/ResultFixtures.h"
#include "HelvaneUI/results/ResultPayloadValue.h"
#include "support/EventLoop.h"
#include "support/SceneStill.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QVariant>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A missing block fails the test, but the ASSERT leaves only this function, so the caller goes on
// to fill the other blocks.
void give(QObject* root, const char* name, const ResultData& data) {
    QObject* block = root->findChild<QObject*>(QString::fromLatin1(name));
    ASSERT_TRUE(block) << name;
    // setProperty returns false when the block declares no payload property or cannot convert the
    // value, so the check catches a mistyped or changed property that would otherwise go
    // unnoticed.
    EXPECT_TRUE(block->setProperty("payload", QVariant::fromValue(ResultPayloadValue(data)))) << name;
}

// An unknown reference is reported as a failure and a default ResultData is returned, which lets
// the rest of the gallery still be filled.
ResultData sample(const ResultContent& content, const QString& reference) {
    EXPECT_TRUE(content.data.contains(reference)) << reference.toStdString();
    return content.data.value(reference);
}

}  // namespace

// The left column spans 16 to 436 and the right one 464 to 884, so a scene needs more than 884 in
// width to show both. Some blocks appear twice with another setting, such as compact or ranked, to
// draw the same data in two forms. A renamed objectName must also be changed in fill.
QByteArray resultgallery::items() {
    return R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Column {
            objectName: "galleryLeft"
            x: 16; y: 16; width: 420; spacing: 14
            UnsupportedBlock { objectName: "unsupported"; width: parent.width
                               reason: "This version does not draw this kind of block" }
            MissingDataBlock { objectName: "missingChart"; width: parent.width; kind: "chart" }
            MissingDataBlock { objectName: "missingTable"; width: parent.width; kind: "table" }
            StatusBlock { objectName: "status"; width: parent.width; variant: "warning" }
            MetricGroupBlock { objectName: "metrics"; width: parent.width }
            MetricGroupBlock { objectName: "metricsCompact"; width: parent.width; compact: true }
            NarrativeBlock { objectName: "narrative"; width: parent.width }
            TableBlock { objectName: "table"; width: parent.width; limit: 3 }
            TableBlock { objectName: "rankedTable"; width: parent.width; limit: 2; ranked: true }
        }
        Column {
            objectName: "galleryRight"
            x: 464; y: 16; width: 420; spacing: 14
            CitationsBlock { objectName: "citations"; width: parent.width }
            ResearchResultView { objectName: "research"; width: parent.width }
            FilePreviewBlock { objectName: "fileAvailable"; width: parent.width }
            FilePreviewBlock { objectName: "fileRevoked"; width: parent.width }
            TestReportBlock { objectName: "testReport"; width: parent.width }
            ConnectionReceiptBlock { objectName: "receipt"; width: parent.width }
            ConnectionReceiptBlock { objectName: "receiptUnverified"; width: parent.width }
        }
    )";
}

void resultgallery::fill(QObject* root) {
    // The unknown kind of block of the sample results, with its own text.
    const PresentationDescriptor unknown = *ResultFixtures::unknownContent().descriptor;
    // The search runs on a local copy of the descriptor, because the content it came from is a
    // temporary that is gone after the statement above. The iterator stays valid as long as that
    // copy does.
    const auto sankey = std::find_if(unknown.blocks.begin(), unknown.blocks.end(),
                                     [](const DescriptorBlock& block) { return block.id == u"sankey"_s; });
    ASSERT_NE(sankey, unknown.blocks.end());
    QObject* unsupported = root->findChild<QObject*>(u"unsupported"_s);
    ASSERT_TRUE(unsupported);
    // This block takes its kind and text directly instead of a payload; a block without text is
    // given an empty string.
    unsupported->setProperty("kind", sankey->kind);
    unsupported->setProperty("text", sankey->text.value_or(QString()));
    const ResultContent operators = ResultFixtures::operatorsContent();
    const ResultContent legal = ResultFixtures::legalContent();
    give(root, "status", sample(operators, u"facts:verification"_s));
    give(root, "metrics", sample(operators, u"facts:summary"_s));
    give(root, "metricsCompact", sample(operators, u"facts:summary"_s));
    give(root, "narrative", sample(legal, u"facts:findings"_s));
    give(root, "table", sample(operators, u"dataset:operators"_s));
    // The same dataset as the table before it; the differences, two rows instead of three and the
    // ranking, are set in the QML text.
    give(root, "rankedTable", sample(operators, u"dataset:operators"_s));
    give(root, "citations", sample(operators, u"evidence:all"_s));
    // The resolver returns an optional, so it is checked before it is dereferenced. A failure here
    // ends the function and leaves the blocks below unfilled.
    const std::optional<ResultData> research = FixtureResultResolver().data(u"fixture.research.video"_s);
    ASSERT_TRUE(research);
    give(root, "research", *research);
    give(root, "fileAvailable",
         {FilePreviewData(u"artifact:shortlist"_s, u"Operator shortlist.pdf"_s, u"application/pdf"_s, 1234567,
                          u"Brackwell runner"_s, ResultAvailability::Case::available)});
    give(root, "fileRevoked",
         {FilePreviewData(u"artifact:fleet"_s, u"Fleet listing.png"_s, u"image/png"_s, 0, u"Shared drive"_s,
                          ResultAvailability::Case::revoked)});
    using Check = TestReportData::Check;
    // The three checks cover each value of the optional outcome: true, false with a detail text,
    // and not set.
    give(root, "testReport",
         {TestReportData(u"Booking flow checks"_s,
                         {Check(u"c1"_s, u"Search returns operators"_s, true, std::nullopt),
                          Check(u"c2"_s, u"Payment form validates"_s, false, u"card expiry accepted 13/25"_s),
                          Check(u"c3"_s, u"Confirmation mail sent"_s, std::nullopt, std::nullopt)},
                         u"evidence:ci"_s)});
    give(root, "receipt",
         {ConnectionReceiptData(u"GitHub"_s, u"Brackwell"_s, u"repo:read"_s, u"Connected"_s, u"27 Nov 09:12"_s)});
    // Unlike the receipt above, the last field is left unset, which gives the gallery the variant
    // without that text.
    give(root, "receiptUnverified",
         {ConnectionReceiptData(u"Linear"_s, u"Morlan"_s, u"issues:write"_s, u"Pending"_s, std::nullopt)});
}

QByteArray resultgallery::viewItems() {
    return R"(
        Rectangle { anchors.fill: parent; color: Environment.palette.background }
        Column {
            objectName: "galleryLeft"
            x: 16; y: 16; width: 420; spacing: 14
            ChartBlock { objectName: "chartBars"; width: parent.width }
            ChartBlock { objectName: "chartCompact"; width: parent.width; compact: true }
            ChartBlock { objectName: "chartLines"; width: parent.width; showTable: true }
            DiagnosticsDisclosure { objectName: "diagnosticsOpen"; width: parent.width; initiallyOpen: true }
            DiagnosticsDisclosure { objectName: "diagnosticsClosed"; width: parent.width }
        }
        Column {
            objectName: "galleryRight"
            x: 464; y: 16; width: 420; spacing: 14
            MetricResultView { objectName: "metricCard"; width: parent.width }
            ChartResultView { objectName: "chartCard"; width: parent.width }
            BeforeAfterView { objectName: "beforeAfter"; width: parent.width }
            CollaborationGraphView { objectName: "graph"; width: parent.width }
        }
    )";
}

// Fills the scene made from viewItems. Its data comes from the weekly and operators samples and
// from the fixture resolver.
void resultgallery::fillViews(QObject* root) {
    const QList<ResultRecord> weeks = ResultFixtures::weeklyRecords();
    // Must come before the call to first, which is not allowed on an empty list.
    ASSERT_FALSE(weeks.isEmpty());
    // The newest week has a day without data.
    const ResultContent week = ResultFixtures::weeklyContent(weeks.first(), 0);
    const ResultData bookings = sample(week, u"dataset:daily"_s);
    give(root, "chartBars", bookings);
    give(root, "chartCompact", sample(ResultFixtures::operatorsContent(), u"dataset:qualification_counts"_s));
    // Works on a copy, so the bar chart keeps its own style while the same bookings are drawn as
    // lines. std::get throws if the payload is not a series.
    ResultData line = bookings;
    std::get<SeriesData>(line.payload).style = SeriesData::Style::line;
    give(root, "chartLines", line);
    const FixtureResultResolver resolver;
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A reference
    // that is not found fails the test but still yields a default value.
    const auto fixture = [&resolver](const QString& reference) {
        const std::optional<ResultData> data = resolver.data(reference);
        EXPECT_TRUE(data) << reference.toStdString();
        return data.value_or(ResultData());
    };
    give(root, "diagnosticsOpen", fixture(u"fixture.diagnostics"_s));
    give(root, "diagnosticsClosed", fixture(u"fixture.diagnostics"_s));
    give(root, "metricCard", fixture(u"fixture.metric.aws"_s));
    give(root, "chartCard", fixture(u"fixture.series.usage"_s));
    give(root, "beforeAfter", fixture(u"fixture.qa.booking"_s));
    give(root, "graph", fixture(u"fixture.graph.booking"_s));
}

// Goes depth first: each child is followed directly by its own descendants, and the root itself is
// left out. A root with children A and B, where A holds A1, gives A, A1, B.
QList<QQuickItem*> resultgallery::itemsUnder(QQuickItem* root) {
    QList<QQuickItem*> found;
    for (QQuickItem* child : root->childItems()) {
        found << child << itemsUnder(child);
    }
    return found;
}

// Climbs from the item to the top, and one invisible ancestor is enough for false. A null item
// gives true, since there is nothing to check.
bool resultgallery::shown(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (!item->isVisible()) {
            return false;
        }
    }
    return true;
}

// Compares class names as strings, so the private Qt Quick headers are not needed. Types derived
// from the two classes match as well.
bool resultgallery::isText(const QQuickItem* item) {
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit");
}

// Returns the first match in the order of itemsUnder, or null when there is none. The root's own
// name is not considered.
QQuickItem* resultgallery::named(QQuickItem* root, const QString& name) {
    for (QQuickItem* item : itemsUnder(root)) {
        if (item->objectName() == name) {
            return item;
        }
    }
    return nullptr;
}

// Accessibility is switched on first, as it may be inactive in a test run. An item without an
// accessible interface gives an empty string, the same as one with no description.
QString resultgallery::spokenValue(QQuickItem* item) {
    QAccessible::setActive(true);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Description) : QString();
}

// Clicks the middle of the item: one of 100 by 40 whose corner lies at 10, 10 in the scene is hit
// at 60, 30. The events go to the window, so normal delivery decides who receives them, and an
// item lying on top can take the click.
void resultgallery::press(QQuickItem* item) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The fifth argument is the set of buttons held after the event: left for the press, none
        // for the release.
        QMouseEvent event(type, centre, centre, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(item->window(), &event);
    }
    testsupport::drainEvents();
}

// Gives the shared helper a limit of ten seconds and passes its answer on, so the caller has to
// check the result.
bool resultgallery::settle(QQuickWindow& window) {
    return testsupport::settle(window, std::chrono::seconds(10));
}
