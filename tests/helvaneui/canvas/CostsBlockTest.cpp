// The costs block: the month's content (empty texts, totals, weeks, cards,
// tokens and money in a locale), its load through the host's ledger with
// the bars' one rise on the stepped clock, a still picture of a preloaded
// ledger, and the block drawn offscreen.

#include "BlockScene.h"

#include "HelvaneKit/canvas/CostSummary.h"
#include "HelvaneUI/canvas/CanvasContext.h"
#include "HelvaneUI/canvas/CostsContent.h"
#include "HelvaneUI/canvas/CostsLooks.h"
#include "HelvaneUI/canvas/CostsModel.h"
#include "HelvaneUI/canvas/CostsText.h"
#include "support/Artefacts.h"
#include "support/EventLoop.h"
#include "support/FakeClock.h"
#include "support/SteppedAnimations.h"

#include <QLocale>
#include <QQmlContext>
#include <QQuickItem>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

using namespace std::chrono_literals;

// Builds small ledgers as JSON lines, folds them for a fixed instant in February or March 2026,
// and compares the texts, weeks and cards that come out. The load tests hand such a ledger to a
// CostsModel through a CanvasContext, whose loader sleeps on the shared clock, so nothing arrives
// until a test advances that clock. The scene tests put the same context under the QML block and
// need a second hand-driven time, the animation steps, to move the bars. Context, project and
// still mode are set before the model is shown, because showing it starts the load.
const CostSummary::Calendar utcEnglish{QByteArrayLiteral("gregorian"), QByteArrayLiteral("UTC"),
                                       QByteArrayLiteral("en_US")};

// The texts go into the JSON as they are, so they must hold no quote or backslash. The one arg
// call with all seven values fills the places in a single pass, so a %1 inside a note would not be
// replaced again. Seventeen significant digits bring a double back exactly.
QString entry(const QString& at, double amount, const QString& currency, const QString& vendor = QStringLiteral("Fly"),
              const QString& source = QStringLiteral("hosting"), const QString& note = {},
              const QString& project = QStringLiteral("site")) {
    return QStringLiteral(
               R"({"project":"%1","at":"%2","amount":%3,"currency":"%4","vendor":"%5","source":"%6","note":"%7"})")
        .arg(project, at, QString::number(amount, 'g', 17), currency, vendor, source, note);
}

// An empty project folds the entries of all projects; a named one keeps its own only. The calendar
// is fixed to UTC, so the machine's time zone cannot move an entry into another month.
CostsContent contentOf(const QStringList& lines, const QString& project, const QDateTime& now) {
    return CostsContent::of(CostSummary::month(lines.join(u'\n').toUtf8(), project, now, utcEnglish),
                            QStringLiteral("en_US"));
}

// February 2026 has 28 days and March 31, which gives the two week layouts the tests compare: four
// full weeks, or four and a short fifth.
const QDateTime midFebruary(QDate(2026, 2, 14), QTime(12, 0), Qt::UTC);
const QDateTime midMarch(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC);

QStringList weekLabels(const QVariantList& weeks) {
    QStringList labels;
    for (const QVariant& week : weeks) {
        labels << week.toMap().value("label").toString();
    }
    return labels;
}

TEST(CostsContent, EmptyMonthsAndTokensOnly) {
    const CostsContent none = contentOf({}, QString(), midFebruary);
    EXPECT_TRUE(none.empty);
    EXPECT_EQ(none.emptyText, QStringLiteral("No costs recorded for your projects in February 2026."));
    // The only entry lies one second before February begins in UTC, so the month is empty although
    // the ledger is not, and the text names the project.
    EXPECT_EQ(contentOf({entry("2026-01-31T23:59:59Z", 5, "USD")}, QStringLiteral("site"), midFebruary).emptyText,
              QStringLiteral("No costs recorded for site in February 2026."));

    // Tokens alone: the month label, no chart, no cards, the token line.
    const CostsContent tokens = contentOf({entry("2026-02-02T10:00:00Z", 1234567.9, "tokens")}, {}, midFebruary);
    EXPECT_FALSE(tokens.empty);
    EXPECT_TRUE(tokens.totals.isEmpty());
    EXPECT_EQ(tokens.monthLabel, QStringLiteral("February 2026"));
    // The chart unit is an optional: tokens are no currency, so there is nothing to chart.
    EXPECT_FALSE(tokens.chartUnit);
    EXPECT_TRUE(tokens.cards.isEmpty());
    EXPECT_EQ(tokens.tokenLine, QStringLiteral("AI usage: 1,234,567 tokens on your subscriptions"));

    // A negative sum is not 0: the column, without a token line.
    const CostsContent negative = contentOf({entry("2026-02-02T10:00:00Z", -40, "tokens")}, {}, midFebruary);
    EXPECT_FALSE(negative.empty);
    EXPECT_FALSE(negative.tokenLine);
}

TEST(CostsContent, TotalsLargestFirstAndTheMainCurrencysWeeks) {
    const CostsContent content = contentOf(
        {entry("2026-02-02T10:00:00Z", 20, "EUR"), entry("2026-02-03T10:00:00Z", 3000, "JPY", QStringLiteral("Tokyo")),
         entry("2026-02-20T10:00:00Z", 45.5, "USD", QStringLiteral("Render"), QStringLiteral("other")),
         entry("2026-02-21T10:00:00Z", 1, "EUR", QStringLiteral("Fly"), QStringLiteral("cloud hosting"),
               QStringLiteral("eu region"))},
        {}, midFebruary);
    // The order goes by the bare number, without any exchange rate: 3000 before 45.5 before 21,
    // the last being 20 + 1 from two entries.
    EXPECT_EQ(content.totals, QStringList({"¥3,000.00", "$45.50", "€21.00"}));
    ASSERT_EQ(content.chartUnit, QStringLiteral("JPY"));
    // 28 days: four weeks; only the main currency's amounts, 0 elsewhere.
    EXPECT_EQ(weekLabels(content.weeks), QStringList({"1–7", "8–14", "15–21", "22–28"}));
    QList<double> amounts;
    for (const QVariant& week : content.weeks) {
        amounts << week.toMap().value("value").toDouble();
    }
    // The yen entry of 3 February falls into days 1–7. The 20 euros of the day before lie in the
    // same week and must not be added to it.
    EXPECT_EQ(amounts, QList<double>({3000, 0, 0, 0}));
    // The two euro entries share a vendor but differ in source and note, so they stay two cards;
    // four entries make four cards.
    ASSERT_EQ(content.cards.size(), 4);
    const QVariantMap first = content.cards.first().toMap();
    EXPECT_EQ(first.value("title").toString(), QStringLiteral("Tokyo"));
    EXPECT_EQ(first.value("badge").toString(), QStringLiteral("¥3,000.00"));
    EXPECT_EQ(first.value("state").toString(), QStringLiteral("ok"));
    EXPECT_EQ(first.value("subtitle").toString(), QStringLiteral("Hosting"));
    QStringList subtitles;
    for (const QVariant& card : content.cards) {
        subtitles << card.toMap().value("subtitle").toString();
    }
    // The cards run by amount, 3000, 45.5, 20 and 1, and the note follows the source only where
    // there is one.
    EXPECT_EQ(subtitles, QStringList({"Hosting", "Other", "Hosting", "Cloud Hosting · eu region"}));
    EXPECT_FALSE(content.tokenLine);

    // 31 days: five weeks, the last 29–31.
    const CostsContent march = contentOf({entry("2026-03-30T10:00:00Z", 7, "USD")}, {}, midMarch);
    EXPECT_EQ(weekLabels(march.weeks), QStringList({"1–7", "8–14", "15–21", "22–28", "29–31"}));
}

TEST(CostsText, MoneyTokensAndWords) {
    struct Money {
        double amount;
        const char* currency;
        const char* locale;
        QString text;
    };
    // The cases cover rounding to two decimals (3.456 becomes 3.46), a locale that puts the sign
    // last after a no-break space, a minus before the sign, and a unit that is no currency code
    // and so follows the number as a word.
    for (const Money& m : {Money{1200, "JPY", "en_US", "¥1,200.00"}, Money{3.456, "USD", "en_US", "$3.46"},
                           Money{1234.5, "EUR", "de_DE", "1.234,50\u00a0€"}, Money{-2, "GBP", "en_GB", "-£2.00"},
                           Money{9.5, "credits", "en_US", "9.50 credits"}}) {
        EXPECT_EQ(coststext::money(m.amount, QString::fromLatin1(m.currency), QString::fromLatin1(m.locale)), m.text)
            << m.currency;
    }
    EXPECT_EQ(coststext::tokenCount(1234567.9, QStringLiteral("en_US")), QStringLiteral("1,234,567"));
    // The fraction is cut towards zero: rounding down would give -8 here.
    EXPECT_EQ(coststext::tokenCount(-7.9, QStringLiteral("en_US")), QStringLiteral("-7"));
    // This count is beyond a 64-bit integer, which ends near 9.2e18, so the digits cannot come
    // from a conversion to one.
    EXPECT_EQ(coststext::tokenCount(1e20, QStringLiteral("en_US")), QStringLiteral("100,000,000,000,000,000,000"));
    // Infinity and not-a-number have no digits to show, so the result is an empty optional, and
    // the token line below follows suit.
    EXPECT_FALSE(coststext::tokenCount(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(coststext::tokenCount(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(coststext::tokenLine(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(coststext::tokenLine(0));
    // The rest of each word is lowered, and the double space survives.
    EXPECT_EQ(coststext::capitalised(QStringLiteral("cLOUD  hosting")), QStringLiteral("Cloud  Hosting"));
    EXPECT_EQ(coststext::subtitle({}, {}), QString());
    EXPECT_EQ(coststext::subtitle({}, QStringLiteral("note")), QStringLiteral("note"));
}

TEST(CostsLooks, CardsFillColumnsOfAtLeast150) {
    // One column is the least, even where the width is below 150.
    EXPECT_EQ(CostsLooks::cardColumns(100), 1);
    EXPECT_EQ(CostsLooks::cardColumns(307), 1);
    // Two columns need 150 + 8 + 150 = 308, so 307 is one short. Three need 466 and four 624,
    // which is why 500 gives three.
    EXPECT_EQ(CostsLooks::cardColumns(308), 2);
    EXPECT_EQ(CostsLooks::cardWidth(308), 150);
    EXPECT_EQ(CostsLooks::cardColumns(500), 3);
}

// The user's locale, English of the United States, while it lives.
struct AmericanEnglish {
    AmericanEnglish() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~AmericanEnglish() { QLocale::setDefault(before); }
    // Initialised before the constructor's body runs, so it holds the default locale from before
    // the change, and the destructor can put that back.
    QLocale before;
};

// A host whose ledger answers after a delay on the stepped clock.
struct LedgerHost {
    // The arguments are taken by value and so live in the coroutine's own frame: a load may
    // outlast the provider and the host. The call is counted before the sleep, so a load still
    // waiting is in the count.
    static QCoro::Task<QString> answer(QString ledger, std::shared_ptr<int> calls) {
        ++*calls;
        co_await platform::Clock::shared().sleep(30ms);
        co_return ledger;
    }

    CanvasContext context(bool withLoader = true, std::optional<QString> preloaded = {}) const {
        CanvasProvider provider;
        if (withLoader) {
            // The ledger is copied when the context is made, so a test that wants another one must
            // set it before calling context(). The counter is shared instead, and the host sees
            // the calls made through its contexts.
            provider.ledger = [ledger = ledger, calls = calls] { return answer(ledger, calls); };
        }
        provider.preloadedLedger = std::move(preloaded);
        return CanvasContext(provider, {}, {});
    }

    // For the project site this sums to 20 + 30 = 50, for blog to 9; the load test tells the
    // projects apart by these totals.
    QString ledger = QStringList({entry("2026-02-02T10:00:00Z", 20, "USD"),
                                  entry("2026-02-10T10:00:00Z", 30, "USD", QStringLiteral("Render")),
                                  entry("2026-02-03T10:00:00Z", 9, "USD", QStringLiteral("Mail"),
                                        QStringLiteral("other"), {}, QStringLiteral("blog"))})
                         .join(u'\n');
    std::shared_ptr<int> calls = std::make_shared<int>(0);
};

// Each check moves the clock on by a millisecond, which carries the loader through its 30 ms
// sleep. Call it after the setter that starts a load, since a model that is not loading ends the
// wait at once. A failed assertion leaves this helper only, so callers check the content
// themselves.
void settleCosts(testsupport::FakeClock& clock, const CostsModel& model) {
    ASSERT_TRUE(testsupport::runUntil([&] {
        clock.advance(1ms);
        return !model.loading();
    }));
}

TEST(CostsLoad, TheFirstLoadRisesOnceAndAProjectChangeKeepsTheBarsUp) {
    AmericanEnglish english;
    // Declared before the host and the model, so it outlives both.
    testsupport::FakeClock clock;
    clock.setNow(midFebruary);
    LedgerHost host;
    CostsModel model;
    model.setContext(host.context());
    model.setProject(QStringLiteral("site"));
    std::chrono::nanoseconds contentAt{};
    // Notes the clock's time at which content arrives, so the delay of the rise is measured from
    // there and not from the end of the wait.
    QObject::connect(&model, &CostsModel::contentChanged, [&] { contentAt = clock.uptime(); });
    model.setShown(true);
    EXPECT_FALSE(model.hasContent());
    settleCosts(clock, model);
    ASSERT_TRUE(model.hasContent());
    EXPECT_EQ(model.content().value("totals").toStringList(), QStringList({"$50.00"}));
    EXPECT_FALSE(model.grown());
    // The rise comes 0.1 s after the content.
    for (int ms = 0; ms < 200 && !model.grown(); ++ms) {
        clock.advance(1ms);
    }
    EXPECT_TRUE(model.grown());
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(clock.uptime() - contentAt), 100ms);
    model.setProject(QStringLiteral("blog"));
    // The old content stays until the new one comes; the bars stay up.
    EXPECT_EQ(model.content().value("totals").toStringList(), QStringList({"$50.00"}));
    settleCosts(clock, model);
    EXPECT_EQ(model.content().value("totals").toStringList(), QStringList({"$9.00"}));
    EXPECT_TRUE(model.grown());
    // One load for showing and one for the new project: the ledger is read again, not folded anew
    // from the first answer.
    EXPECT_EQ(*host.calls, 2);
}

TEST(CostsLoad, WithoutALoaderItKeepsReadingAndAStillPictureFoldsThePreloadedLedger) {
    AmericanEnglish english;
    testsupport::FakeClock clock;
    clock.setNow(midFebruary);
    LedgerHost host;
    CostsModel none;
    none.setContext(host.context(false));
    none.setShown(true);
    // Far longer than the loader's 30 ms, so a load that had begun would have answered by now.
    clock.advance(1s);
    testsupport::drainEvents();
    EXPECT_FALSE(none.hasContent());

    CostsModel still;
    still.setStaticRender(true);
    still.setContext(host.context(true, host.ledger));
    still.setProject(QStringLiteral("site"));
    still.setShown(true);
    // Checked without turning the event loop: a still picture must be complete as soon as it is
    // shown, with its bars already up.
    EXPECT_TRUE(still.hasContent());
    EXPECT_TRUE(still.grown());
    EXPECT_EQ(still.content().value("totals").toStringList(), QStringList({"$50.00"}));
    clock.advance(1s);
    testsupport::drainEvents();
    // The context did carry a loader, so zero calls shows that the still model left it alone.
    EXPECT_EQ(*host.calls, 0);

    CostsModel stillWithout;
    stillWithout.setStaticRender(true);
    stillWithout.setContext(host.context());
    stillWithout.setShown(true);
    EXPECT_FALSE(stillWithout.hasContent());
    EXPECT_EQ(*host.calls, 0);
}

struct CostsScene {
    CostsScene(const CanvasContext& context, OffscreenWindow::Look look)
        : context(context),
          scene(QByteArrayLiteral("Rectangle { anchors.fill: parent; color: Environment.palette.background }\n"
                                  "CostsBlock { objectName: \"costs\"; x: 16; y: 16; width: 388;"
                                  " context: canvasContext; project: \"site\" }"),
                420, 420, look, [this](QQmlContext& qmlContext) {
                    qmlContext.setContextProperty(QStringLiteral("canvasContext"), QVariant::fromValue(this->context));
                }) {}

    QQuickItem* block() const { return blockscene::sceneItem(scene, "costs"); }

    // Must stay declared before the scene: members are initialised in this order, and the scene's
    // set-up function reads this copy.
    CanvasContext context;
    OffscreenWindow scene;
};

TEST(CostsBlockView, TheBarsAreFlatUntilTheirRiseAndThenFull) {
    testsupport::FakeClock clock;
    clock.setNow(midFebruary);
    testsupport::SteppedAnimations animations;
    LedgerHost host;
    CostsScene view(host.context(), {});
    QQuickItem* block = view.block();
    EXPECT_TRUE(blockscene::itemUnder(block, QStringLiteral("costsReading"))->isVisible());
    ASSERT_TRUE(testsupport::runUntil([&] {
        clock.advance(1ms);
        return blockscene::itemUnder(block, QStringLiteral("costsContent"))->isVisible();
    }));
    QQuickItem* bar = blockscene::itemUnder(block, QStringLiteral("chartBar1"));
    ASSERT_TRUE(bar);
    // Only the animations move here, not the clock, so the delay before the rise has not passed
    // and the bar must stay flat.
    animations.step(50ms);
    EXPECT_EQ(bar->height(), 0);
    // The clock releases the rise, the drained events deliver it to the block, and only then can
    // an animation step lift the bar.
    clock.advance(100ms);
    testsupport::drainEvents();
    animations.step(50ms);
    const double rising = bar->height();
    EXPECT_GT(rising, 0);
    animations.step(3s);
    EXPECT_GT(bar->height(), rising);
    EXPECT_NEAR(block->property("rise").toDouble(), 1, 1e-6);
}

class CostsRender : public ::testing::TestWithParam<blockscene::BlockLook> {};

TEST_P(CostsRender, TheMonthDrawsWithoutAWarning) {
    AmericanEnglish english;
    testsupport::FakeClock clock;
    clock.setNow(midFebruary);
    testsupport::SteppedAnimations animations;
    LedgerHost host;
    // Replaced before context() is called below, because both the loader and the preloaded ledger
    // are copies of this text.
    host.ledger = QStringList({entry("2026-02-02T10:00:00Z", 120, "USD", QStringLiteral("Fly.io")),
                               entry("2026-02-09T10:00:00Z", 64.2, "USD", QStringLiteral("OpenAI"),
                                     QStringLiteral("api"), QStringLiteral("gpt usage")),
                               entry("2026-02-17T10:00:00Z", 18, "EUR", QStringLiteral("Hetzner")),
                               entry("2026-02-24T10:00:00Z", 31, "USD", QStringLiteral("Vercel")),
                               entry("2026-02-25T10:00:00Z", 250000, "tokens")})
                      .join(u'\n');
    // Both ways in are offered: the still looks draw the preloaded ledger, the live ones go
    // through the loader.
    CostsScene view(host.context(true, host.ledger), {true, GetParam().scheme, GetParam().isStatic, false});
    QQuickItem* block = view.block();
    ASSERT_TRUE(testsupport::runUntil([&] {
        clock.advance(5ms);
        return blockscene::itemUnder(block, QStringLiteral("costsContent"))->isVisible();
    }));
    // Past the delay of the rise, then past its animation, so the saved picture shows full bars in
    // the live looks too.
    clock.advance(1s);
    testsupport::drainEvents();
    animations.step(3s);
    testsupport::drainEvents();
    EXPECT_EQ(blockscene::itemUnder(block, QStringLiteral("costsTokens"))->property("text").toString(),
              QStringLiteral("AI usage: 250,000 tokens on your subscriptions"));
    const QList<QQuickItem*> named = blockscene::namedUnder(block, QStringLiteral("costsCard"));
    // Compares the exact name, so that only the cards themselves are counted. The four entries in
    // money have a card each; the token entry has none.
    EXPECT_EQ(std::count_if(named.begin(), named.end(),
                            [](QQuickItem* item) { return item->objectName() == QStringLiteral("costsCard"); }),
              4);
    const QImage image = view.scene.grab();
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(image.save(testsupport::artefactPath(
        QStringLiteral("helvaneui-canvas"), QStringLiteral("costs-%1").arg(QString::fromLatin1(GetParam().name)))));
    if (GetParam().isStatic) {
        EXPECT_EQ(*host.calls, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, CostsRender, ::testing::ValuesIn(blockscene::fourLooks()), blockscene::lookName);

}  // namespace
