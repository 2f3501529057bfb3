// What the phone's memory screen shows of a project's shared memory: the
// checkpoint card, the plan and the decisions with their texts, marks and
// hairlines.

#include "HelvaneUI/phone/PhoneMemoryModel.h"
#include "HelvaneUI/phone/PhoneMoreLooks.h"
#include "RowFields.h"

#include "HelvaneUI/foundation/Palette.h"

#include <gtest/gtest.h>

namespace {

// Takes the fields in the order PlanPreview::Item is filled: owner, provider, title. Owner and
// title are both strings, so swapping them would compile and show up only in the row texts.
PlanPreview::Item step(const QString& owner, ProviderKind provider, const QString& title) {
    return {owner, provider, title};
}

}  // namespace

// The flag of an item picks its symbol: false gives the dashed circle, true the filled checkmark.
// The open item is put first on purpose of order: the rows must follow the input and not move
// finished items to the top.
TEST(PhoneMemoryModel, TheCheckpointKeepsItsItemsInOrderWithTheirMarks) {
    PhoneMemoryModel model;
    model.setCheckpoint({QStringLiteral("Storyboard locked"),
                         QStringLiteral("Today 09:40"),
                         {{QStringLiteral("Scenes"), false}, {QStringLiteral("Voice"), true}}});
    EXPECT_EQ(model.checkpointTime(), QStringLiteral("Latest checkpoint · Today 09:40"));
    EXPECT_EQ(model.checkpointTitle(), QStringLiteral("Storyboard locked"));
    const QVariantList items = model.checkpointItems();
    // Both items are read by index next, so a wrong count has to end the test here.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).toMap().value(QStringLiteral("text")).toString(), QStringLiteral("Scenes"));
    EXPECT_EQ(items.at(0).toMap().value(QStringLiteral("symbol")).toString(), QStringLiteral("circle.dashed"));
    EXPECT_EQ(items.at(1).toMap().value(QStringLiteral("symbol")).toString(), QStringLiteral("checkmark.circle.fill"));
    // The colours come from static functions that take the flag and a palette, so they are checked
    // without the model. A finished item has the success colour for its mark and primary for its
    // text; an open one uses secondary for both.
    const Palette palette = Palette::dark();
    EXPECT_EQ(PhoneMoreLooks::checkpointMarkColour(true, palette), palette.success);
    EXPECT_EQ(PhoneMoreLooks::checkpointTextColour(true, palette), palette.primary);
    EXPECT_EQ(PhoneMoreLooks::checkpointMarkColour(false, palette), palette.secondary);
    EXPECT_EQ(PhoneMoreLooks::checkpointTextColour(false, palette), palette.secondary);

    // A second checkpoint replaces the first one with all its items. An empty time is not treated
    // specially: the prefix stays, including the space after the dot.
    model.setCheckpoint({QStringLiteral("Empty"), QString(), {}});
    EXPECT_TRUE(model.checkpointItems().isEmpty());
    EXPECT_EQ(model.checkpointTime(), QStringLiteral("Latest checkpoint · "));
}

// The subtitle is owner, one space, then the provider's short name. With an empty owner the space
// remains, hence " Bedrock". The same provider appears in two forms: "Custom agent" in the
// subtitle for reading, "custom" under the provider key.
TEST(PhoneMemoryModel, PlanRowsNameTheOwnerAndTheProvidersShortName) {
    PhoneMemoryModel model;
    model.setPlan({step(QStringLiteral("Ada"), ProviderKind::claude, QStringLiteral("Draft")),
                   step(QStringLiteral("Ben"), ProviderKind::custom, QStringLiteral("Review")),
                   step(QString(), ProviderKind::bedrock, QStringLiteral("Ship"))});
    const QVariantList rows = model.planRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0).toMap().value(QStringLiteral("subtitle")).toString(), QStringLiteral("Ada Claude"));
    EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("subtitle")).toString(), QStringLiteral("Ben Custom agent"));
    EXPECT_EQ(rows.at(2).toMap().value(QStringLiteral("subtitle")).toString(), QStringLiteral(" Bedrock"));
    EXPECT_EQ(rows.at(1).toMap().value(QStringLiteral("provider")).toString(), QStringLiteral("custom"));
    EXPECT_EQ(rows.at(0).toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Draft"));
    EXPECT_EQ(rowfields::separators(rows), (QList<bool>{true, true, false}));
}

TEST(PhoneMemoryModel, HeadersSubtitleAndDecisionsAsGiven) {
    // The time is put in front of a fixed ending, so an empty one leaves " · shared plan" with its
    // leading space.
    const std::pair<const char*, const char*> headers[] = {
        {"Yesterday", "Yesterday · shared plan"},
        {"", " · shared plan"},
    };
    for (const auto& [when, header] : headers) {
        PhoneMemoryModel model;
        model.setPlanWhen(QString::fromUtf8(when));
        EXPECT_EQ(model.planHeader(), QString::fromUtf8(header));
    }
    // A fresh model with only the project's name set. The name feeds both the subtitle and the
    // back label, while the title is fixed, and plan and decisions start out empty.
    PhoneMemoryModel model;
    model.setProjectName(QStringLiteral("Brackwell"));
    EXPECT_EQ(model.subtitle(), QStringLiteral("Brackwell · shared decisions and checkpoints"));
    EXPECT_EQ(model.back(), QStringLiteral("Brackwell"));
    EXPECT_EQ(model.title(), QStringLiteral("Project brain"));
    EXPECT_TRUE(model.planRows().isEmpty());
    EXPECT_TRUE(model.decisionRows().isEmpty());
    EXPECT_EQ(PhoneMemoryModel::texts().value(QStringLiteral("decisionsHeader")).toString(),
              QStringLiteral("Decisions"));

    model.setDecisions({{QStringLiteral("Use Bedrock"), QStringLiteral("Cheaper at night")}});
    const QVariantList one = model.decisionRows();
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one.first().toMap().value(QStringLiteral("subtitle")).toString(), QStringLiteral("Cheaper at night"));
    EXPECT_EQ(rowfields::separators(one), QList<bool>{false});
    // Setting decisions again replaces the list: three separators are expected, not four. The
    // single decision before had none, and now only the last of the three goes without.
    model.setDecisions(
        {{QStringLiteral("a"), QString()}, {QStringLiteral("b"), QString()}, {QStringLiteral("c"), QString()}});
    EXPECT_EQ(rowfields::separators(model.decisionRows()), (QList<bool>{true, true, false}));
}
