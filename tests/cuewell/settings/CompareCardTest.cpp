// The model comparison: which rows show, their texts and bars, and choosing
// a model by its row.

#include "LinkedApps.h"
#include "SettingsScene.h"

#include "Cuewell/ai/Bench.h"
#include "Cuewell/ai/Connections.h"
#include "Cuewell/prompter/Prompter.h"
#include "Cuewell/settings/ConnectModel.h"
#include "Cuewell/settings/views/CompareCardModel.h"
#include "Platform/defaults/Defaults.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

using Row = CompareCardModel::Row;
using Links = ModelComparison::Links;

namespace {

// Keeps the order of the rows, so comparing the result with a list checks both which models show
// and how they are sorted.
QStringList names(const QList<Row>& rows) {
    QStringList out;
    for (const Row& row : rows) {
        out.append(row.bench.name);
    }
    return out;
}

}  // namespace

// Checks the sentences first on the entries of Bench::all(), then on made-up benches that sit at
// the edges of the rules. A minus of std::nullopt means the model has no weakness to tell.
TEST(BenchTexts, StrengthsAndWeaknessesFollowTheMeasurements) {
    struct Case {
        const char* model;
        const char* plus;
        std::optional<QString> minus;
    };
    const Case cases[] = {
        {"gpt-5.6-luna", "Starts at once", "Once kept us waiting 56 s"},
        {"sonnet", "Starts at once", std::nullopt},
        {"opus", "Starts at once", "Uses the most of your plan"},
        {"gpt-6.1-terra", "Quick", std::nullopt},
        {"haiku", "Steady", "Weaker beyond your files"},
        {"gpt-6.2-sol", "On your ChatGPT plan", "Once kept us waiting 22 s"},
        {"gpt-6.1-sol", "On your ChatGPT plan", "A moment later"},
        {"gpt-6-astra", "On your ChatGPT plan", "Once kept us waiting 11 s"},
    };
    for (const Case& c : cases) {
        const auto row = std::find_if(Bench::all().begin(), Bench::all().end(),
                                      [&](const Bench& b) { return b.model == QLatin1String(c.model); });
        // Stops the test when a model has left the table, because the lines below read through the
        // iterator.
        ASSERT_NE(row, Bench::all().end()) << c.model;
        EXPECT_EQ(row->plus(), c.plus) << c.model;
        EXPECT_EQ(row->minus(), c.minus) << c.model;
    }
    // The edges of each rule.
    EXPECT_EQ((Bench{"m", "M", 1.0, 1.0, 1, 1, std::nullopt, 0}).plus(), "Starts at once");
    // With 1.4 as the third value "Starts at once" no longer applies, and the fourth value
    // decides: 1.0 gives "Steady", while 1.8 in the next line gives "Quick".
    EXPECT_EQ((Bench{"m", "M", 1.4, 1.0, 1, 1, std::nullopt, 0}).plus(), "Steady");
    EXPECT_EQ((Bench{"m", "M", 1.4, 1.8, 1, 1, std::nullopt, 0}).plus(), "Quick");
    // A longest wait of exactly 10 s is not yet a weakness. At 10.5 s it is one, and the text
    // rounds it to 11 s.
    EXPECT_EQ((Bench{"m", "M", 1.0, 10, 1, 1, std::nullopt, 0}).minus(), std::nullopt);
    EXPECT_EQ((Bench{"m", "M", 1.0, 10.5, 1, 1, std::nullopt, 0}).minus(), "Once kept us waiting 11 s");
}

// Checks the rows as a pure function of the links, the prompter's model and the chosen Codex
// model, with no settings or scene involved.
TEST(CompareRows, OnlyTheModelsOfPlansLinkedByTheirAppsShowFastestFirst) {
    QList<Row> rows = CompareCardModel::rowsFor(Links{true, false, {}}, PrompterModel::sonnet, std::nullopt);
    EXPECT_EQ(names(rows), (QStringList{"Claude Sonnet", "Claude Opus", "Claude Haiku"}));
    EXPECT_DOUBLE_EQ(rows[2].barWidth, 84);
    // Bars are measured against the slowest row shown, which gets the full 84. Sonnet's 0.83 s
    // against Haiku's 1.22 s gives 84 * 0.83 / 1.22, about 57.1.
    EXPECT_DOUBLE_EQ(rows[0].barWidth, 84 * 0.83 / 1.22);
    EXPECT_TRUE(rows[0].on);
    EXPECT_FALSE(rows[1].on);
    EXPECT_EQ(rows[0].first, "0.8 s");
    EXPECT_EQ(rows[0].right, "24/24");
    EXPECT_EQ(rows[0].plus, "+ Starts at once");
    EXPECT_EQ(rows[0].minus, QString());
    EXPECT_EQ(rows[2].minus, QStringLiteral("\u2212 Weaker beyond your files"));

    // A linked Codex whose only model has no bench gives no rows, even though Codex is the model
    // in use.
    EXPECT_TRUE(CompareCardModel::rowsFor(Links{false, true, {"gpt-9"}}, PrompterModel::codex, std::nullopt).isEmpty());
    EXPECT_TRUE(CompareCardModel::rowsFor(Links{}, PrompterModel::haiku, std::nullopt).isEmpty());
    // With no rows there is no slowest time to measure against, so the scale falls back to 1.
    EXPECT_EQ(ModelComparison::scale({}), 1);

    // With both plans linked the rows are sorted together by speed, not grouped by plan. The
    // chosen Codex model marks its one row as on, and the Claude rows stay off because the
    // prompter's model is codex.
    rows = CompareCardModel::rowsFor(Links{true, true, {"gpt-6-sol", "gpt-6.2-astra"}}, PrompterModel::codex,
                                     QStringLiteral("gpt-6-sol"));
    EXPECT_EQ(names(rows), (QStringList{"Claude Sonnet", "Claude Opus", "GPT-6 Sol", "Claude Haiku", "GPT-6.2 Astra"}));
    for (const Row& row : rows) {
        EXPECT_EQ(row.on, row.bench.model == "gpt-6-sol") << row.bench.model.toStdString();
        EXPECT_EQ(row.right, "24/24");
    }
}

// Follows a click from the scene through the card to the saved settings and the prompter's model.
TEST(CompareCard, ChoosingACodexRowSavesItAndMakesCodexTheModel) {
    LinkedApps apps;
    apps.install("claude");
    apps.install("codex");
    // These models decide which GPT rows can show, beside the Claude rows that come with the
    // linked app.
    LinkedApps::cacheCodexModels({"gpt-6-luna", "gpt-6.1-sol"});
    platform::Defaults::standard().set("cuewell.link.claude", "app");
    platform::Defaults::standard().set("cuewell.link.openai", "app");
    Prompter prompter;
    prompter.restore();
    prompter.setModel(PrompterModel::sonnet);
    ConnectModel connect;
    CompareCardModel card(prompter, connect);
    // Must hold before anything is clicked: the row is found by its place, and index 4 has to be
    // GPT-6.1 Sol.
    ASSERT_EQ(names(card.shownRows()),
              (QStringList{"Claude Sonnet", "Claude Opus", "GPT-6 Luna", "Claude Haiku", "GPT-6.1 Sol"}));
    EXPECT_TRUE(card.shownRows()[0].on);

    SettingsScene scene(R"(
        CompareCard { width: 480; compare: card }
    )",
                        520, 400, {{"card", QVariant::fromValue(&card)}});
    QQuickItem* row = scene.find("row4");
    ASSERT_TRUE(row);
    // The mouse events go to the window, so the middle of the row is mapped from its own
    // coordinates to the scene's.
    const QPointF at = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The first button is the one that caused the event, the second the buttons still held
        // after it. A release therefore carries Qt::NoButton there.
        QMouseEvent event(type, at, scene.window()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(scene.window(), &event);
    }
    // sendEvent delivers at once, so the results can be read without running the event loop. One
    // click must save the Codex model, switch the prompter and save that switch.
    EXPECT_EQ(platform::Defaults::standard().string("cuewell.codexModel"), "gpt-6.1-sol");
    EXPECT_EQ(prompter.model(), PrompterModel::codex);
    EXPECT_EQ(platform::Defaults::standard().string("prompter.model"), "codex");
    for (const Row& shown : card.shownRows()) {
        EXPECT_EQ(shown.on, shown.bench.model == "gpt-6.1-sol") << shown.bench.model.toStdString();
    }

    // The row in use again: the settings are written again, nothing changes.
    card.use(4);
    EXPECT_EQ(prompter.model(), PrompterModel::codex);
    EXPECT_EQ(platform::Defaults::standard().string("cuewell.codexModel"), "gpt-6.1-sol");
}
