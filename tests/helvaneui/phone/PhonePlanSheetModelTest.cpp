// What the phone's plan approval sheet reads of the plan in a real
// conversation store: its block, its steps with their owners and AIs, and
// the approval that goes through the store while "Review details" only
// calls back.

#include "HelvaneUI/phone/PhonePlanSheetModel.h"
#include "HelvaneKit/conversation/PresentationStore.h"
#include "RowFields.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace plansheetmodel {

namespace {

// The plan id is the same on each call, so plans that differ in their number count as revisions of
// one plan, which the approval test relies on.
PlanPreview plan(qint64 revision, QList<PlanPreview::Item> items) {
    PlanPreview preview;
    preview.planId = QStringLiteral("launch");
    preview.revision = revision;
    preview.summary = QStringLiteral("Ship the spring release");
    preview.costNote = QStringLiteral("About 40 minutes of agent time");
    preview.items = std::move(items);
    return preview;
}

PlanPreview::Item step(const QString& owner, ProviderKind provider, const QString& title) {
    return {owner, provider, title};
}

// The model keeps a pointer to the store, so the store is declared first: it exists before the
// model is connected to it and is destroyed after the model.
struct Sheet {
    Sheet() { model.setStore(&store); }

    // The function handed to the store returns a fixed string, so nothing here varies from run to
    // run.
    PresentationStore store{QStringLiteral("global"), [] { return QStringLiteral("r"); }};
    PhonePlanSheetModel model;
};

}  // namespace

TEST(PhonePlanSheetModel, WithoutAPlanOnlyNeedsYouAndNothingToApprove) {
    Sheet sheet;
    EXPECT_FALSE(sheet.model.hasPlan());
    EXPECT_TRUE(sheet.model.summary().isEmpty());
    EXPECT_TRUE(sheet.model.rows().isEmpty());
    EXPECT_FALSE(sheet.model.approved());
    // Approving with no plan must be a no-op: the store is looked at afterwards to see that no
    // plan came into being.
    sheet.model.approve();
    EXPECT_FALSE(sheet.store.plan().has_value());

    // This model has neither a store nor a review callback. Approve and review have nothing to
    // check afterwards; getting past them without a crash is the test.
    PhonePlanSheetModel alone;
    EXPECT_FALSE(alone.hasPlan()) << "a sheet with no store shows no plan";
    alone.approve();
    alone.review();
}

TEST(PhonePlanSheetModel, StepsNameTheOwnerAndTheAIWithHairlinesBetweenThem) {
    struct Case {
        const char* name;
        QList<PlanPreview::Item> items;
        QStringList subtitles;
        QList<bool> separators;
    };
    // A subtitle is the owner, a space and the provider's display name, so Ada with claude gives
    // "Ada Claude" and Ben with custom gives "Ben Custom agent". The separator is true for each
    // row but the last: three steps give true, true, false.
    const std::vector<Case> cases{
        {"no steps", {}, {}, {}},
        {"one step",
         {step(QStringLiteral("Ada"), ProviderKind::claude, QStringLiteral("Draft"))},
         {QStringLiteral("Ada Claude")},
         {false}},
        {"three steps",
         {step(QStringLiteral("Ada"), ProviderKind::codex, QStringLiteral("Draft")),
          step(QStringLiteral("Ben"), ProviderKind::custom, QStringLiteral("Review")),
          step(QStringLiteral("Cem"), ProviderKind::fake, QStringLiteral("Ship"))},
         {QStringLiteral("Ada Codex"), QStringLiteral("Ben Custom agent"), QStringLiteral("Cem Fake agent")},
         {true, true, false}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        Sheet sheet;
        // The plan arrives after the store was connected, so the model has to follow the store
        // rather than read it once. A new Sheet for each case lets each start again at revision 1.
        sheet.store.present(plan(1, one.items));
        // A plan without steps is still a plan: hasPlan holds and the summary shows although there
        // are no rows.
        ASSERT_TRUE(sheet.model.hasPlan());
        EXPECT_EQ(sheet.model.summary(), QStringLiteral("Ship the spring release"));
        EXPECT_EQ(sheet.model.costNote(), QStringLiteral("About 40 minutes of agent time"));
        const QVariantList rows = sheet.model.rows();
        QStringList subtitles;
        for (const QVariant& row : rows) {
            subtitles << row.toMap().value(QStringLiteral("subtitle")).toString();
        }
        EXPECT_EQ(subtitles, one.subtitles);
        EXPECT_EQ(rowfields::separators(rows), one.separators);
        // Calling first on an empty list is not allowed, so the case without steps skips these
        // checks.
        if (!rows.isEmpty()) {
            EXPECT_EQ(rows.first().toMap().value(QStringLiteral("title")).toString(), QStringLiteral("Draft"));
            // The row carries the provider's raw value, while the subtitle above carries its
            // display name.
            EXPECT_EQ(rows.first().toMap().value(QStringLiteral("provider")).toString(),
                      one.items.first().provider.rawValue());
        }
    }
}

TEST(PhonePlanSheetModel, ApprovingGoesThroughTheStoreAndAStaleRevisionChangesNothing) {
    Sheet sheet;
    // Attached after the Sheet has connected its store, so the signal counted below comes from
    // presenting the plan and not from the setup.
    QSignalSpy shown(&sheet.model, &PhonePlanSheetModel::shownChanged);
    sheet.store.present(plan(1, {step(QStringLiteral("Ada"), ProviderKind::claude, QStringLiteral("Draft"))}));
    EXPECT_EQ(shown.size(), 1) << "a new plan redraws the sheet";
    EXPECT_FALSE(sheet.model.approved());

    // The AI revises the plan: the sheet shows the new revision, and the
    // old one can no longer be approved.
    sheet.store.present(plan(2, {step(QStringLiteral("Ada"), ProviderKind::claude, QStringLiteral("Draft again"))}));
    EXPECT_EQ(sheet.model.rows().first().toMap().value(QStringLiteral("title")).toString(),
              QStringLiteral("Draft again"));
    // Goes straight to the store with the old number, as a caller would that still had revision 1
    // in hand. The store has to refuse it, and the approval of revision 2 must stay open.
    EXPECT_FALSE(sheet.store.approvePlan(QStringLiteral("launch"), 1).ok());
    EXPECT_FALSE(sheet.model.approved()) << "the stale revision changed nothing";

    int reviewed = 0;
    sheet.model.setOnReview([&reviewed] { ++reviewed; });
    sheet.model.review();
    EXPECT_EQ(reviewed, 1);
    EXPECT_FALSE(sheet.model.approved()) << "reviewing approves nothing";

    // The model's approve takes no revision, so it has to pass on the one it is showing. Since the
    // store refused revision 1 above, the approval found on revision 2 shows that the current
    // number was used.
    sheet.model.approve();
    EXPECT_TRUE(sheet.model.approved());
    EXPECT_TRUE(sheet.store.plan()->approved);
    EXPECT_EQ(sheet.store.plan()->revision, 2);
    EXPECT_TRUE(sheet.model.hasPlan()) << "the sheet stays; its presenter closes it";

    // A newer revision not yet approved brings the buttons back.
    sheet.store.present(plan(3, {}));
    // An approval belongs to one revision: the one given to revision 2 does not carry over to
    // revision 3, though the plan id is the same.
    EXPECT_FALSE(sheet.model.approved());
}

TEST(PhonePlanSheetModel, TheSheetsOwnTexts) {
    const QVariantMap texts = PhonePlanSheetModel::texts();
    EXPECT_EQ(texts.value(QStringLiteral("needsYou")).toString(), QStringLiteral("Needs you"));
    EXPECT_EQ(texts.value(QStringLiteral("approve")).toString(), QStringLiteral("Approve plan"));
    EXPECT_EQ(texts.value(QStringLiteral("review")).toString(), QStringLiteral("Review details"));
    EXPECT_EQ(texts.value(QStringLiteral("approvedLabel")).toString(), QStringLiteral("Plan approved"));
}

}  // namespace plansheetmodel
