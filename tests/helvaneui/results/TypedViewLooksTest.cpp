// The looks of the plan timeline, the draft carousel and the approval card,
// without QML.

#include "HelvaneKit/following/BrandAssetRegistry.h"
#include "HelvaneUI/foundation/HexColor.h"
#include "HelvaneUI/results/ApprovalCardLook.h"
#include "HelvaneUI/results/DraftCarouselLook.h"
#include "HelvaneUI/results/PlanTimelineLook.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Step = PlanData::Step;
using Draft = DraftCarouselData::Draft;

// Fixes the time at 09:30 and derives the title from the id, so that a test varies just the id,
// provider, state and owner. The id "s" gives the title "Step s". The owner is "planner" unless
// one is passed, and that word is what the expected lines below begin with.
Step step(QString id, ProviderKind provider, TaskState state, QString owner = u"planner"_s) {
    return Step(id, u"Step "_s + id, std::move(owner), provider, u"09:30"_s, state, {});
}

TEST(PlanTimelineLook, OwnerLinesNameTheProviderExceptTheTestOne) {
    // A named provider stands between the owner and the state, which makes three parts. The test
    // provider is left out together with its separator, so its line has two parts and no empty gap
    // between them.
    EXPECT_EQ(PlanTimelineLook::ownerLine(step(u"a"_s, ProviderKind::codex, TaskState::running)),
              u"planner · Codex · Working"_s);
    EXPECT_EQ(PlanTimelineLook::ownerLine(step(u"a"_s, ProviderKind::fake, TaskState::waitingForApproval)),
              u"planner · Needs approval"_s);
    // The owner is literally "%1", which a line built by chained arg() calls would take for a
    // placeholder and replace with the next value. The marker has to come out unchanged. The
    // state's wording is taken from displayLabel() here, so this case checks the joining and not
    // the word itself.
    EXPECT_EQ(PlanTimelineLook::ownerLine(step(u"a"_s, ProviderKind::custom, TaskState::queued, u"%1"_s)),
              u"%1 · Custom agent · "_s + TaskState(TaskState::queued).displayLabel());
}

// Builds one plan with a step for each entry of the table, in table order, so that row i of the
// look can be held against case i. A row out of order shows up as a wrong colour or fill at its
// index.
TEST(PlanTimelineLook, DotsByStateMarksByProviderAndOnlyTheLastRowUnjoined) {
    struct Case {
        TaskState state;
        ResultColour outline;
        bool filled;
    };
    // The table holds three kinds of dot: the states that wait on something are muted and hollow,
    // those from reserved to validating are secondary and filled, and queued, completed and failed
    // are secondary but hollow. A new task state needs an entry here to be covered, since the loop
    // walks this list and not the enum.
    const QList<Case> cases = {
        {TaskState::waitingForDependency, ResultColour::muted, false},
        {TaskState::waitingForDevice, ResultColour::muted, false},
        {TaskState::waitingForAuth, ResultColour::muted, false},
        {TaskState::waitingForApproval, ResultColour::muted, false},
        {TaskState::reserved, ResultColour::secondary, true},
        {TaskState::dispatched, ResultColour::secondary, true},
        {TaskState::running, ResultColour::secondary, true},
        {TaskState::validating, ResultColour::secondary, true},
        {TaskState::queued, ResultColour::secondary, false},
        {TaskState::completed, ResultColour::secondary, false},
        {TaskState::failed, ResultColour::secondary, false},
    };
    QList<Step> steps;
    for (const Case& c : cases) {
        // The size is read before the step is appended, so the ids run "0", "1", "2" and so on,
        // and no two steps share one.
        steps << step(QString::number(steps.size()), ProviderKind::fake, c.state);
    }
    const PlanTimelineLook look = PlanTimelineLook::of(PlanData(u"p"_s, 2, u"Launch"_s, steps, u"About $4"_s));
    // Fatal on purpose: the loop below indexes look.rows by the positions of cases, and a shorter
    // list would be read past its end.
    ASSERT_EQ(look.rows.size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(look.rows[i].outline, cases[i].outline) << i;
        EXPECT_EQ(look.rows[i].filled, cases[i].filled) << i;
        // Whether a row joins the next depends on its place and not on its state. With eleven
        // cases the rows 0 to 9 are joined and row 10 is not.
        EXPECT_EQ(look.rows[i].joinsNext, i < cases.size() - 1) << i;
    }
    // The test provider's mark is still drawn.
    const BrandAsset fake = BrandAssetRegistry::asset(ProviderKind::fake);
    // The mark is compared with the registry's glyph and not with a literal, so a changed glyph
    // needs no change here. The check for emptiness after it keeps the comparison from passing
    // with two empty strings.
    EXPECT_EQ(look.rows[0].mark, fake.fallbackGlyph);
    EXPECT_FALSE(look.rows[0].mark.isEmpty());
    EXPECT_EQ(look.title, u"Launch"_s);
    EXPECT_EQ(look.costNote, u"About $4"_s);
    EXPECT_EQ(look.approveTitle, u"Approve plan"_s);

    // A lone step is first and last at once, and being last decides: it has nothing to join.
    const PlanTimelineLook one = PlanTimelineLook::of(
        PlanData(u"p"_s, 1, u"One"_s, {step(u"s"_s, ProviderKind::codex, TaskState::running)}, {}));
    ASSERT_EQ(one.rows.size(), 1);
    EXPECT_FALSE(one.rows[0].joinsNext);
    // The accessible name puts title, time, mark and owner line in one string, in that order. The
    // %1 stands for the provider's glyph, which is again looked up and not spelled out.
    EXPECT_EQ(one.rows[0].accessibleName,
              u"Step s, 09:30, %1, planner · Codex · Working"_s.arg(ProviderKind(ProviderKind::codex).fallbackGlyph()));
    EXPECT_TRUE(one.costNote.isEmpty());
    // A plan without steps gives an empty list of rows, with no placeholder row in its place.
    EXPECT_TRUE(PlanTimelineLook::of(PlanData(u"p"_s, 1, u"None"_s, {}, {})).rows.isEmpty());
}

TEST(PlanTimelineLook, TheAccentIsReadAsRgbWithTheTopByteIgnored) {
    // Of 0xFF3366CC the top byte 0xFF is dropped, and 0x33, 0x66 and 0xCC become red, green and
    // blue. QColor's comparison includes alpha, so this also shows that a second argument of 1
    // gives an opaque colour.
    EXPECT_EQ(hexColor(0xFF3366CC, 1), QColor(0x33, 0x66, 0xCC));
    const BrandAsset codex = BrandAssetRegistry::asset(ProviderKind::codex);
    const PlanTimelineLook look =
        PlanTimelineLook::of(PlanData(u"p"_s, 1, u"T"_s, {step(u"s"_s, ProviderKind::codex, TaskState::queued)}, {}));
    // The expected colour is taken apart by hand, so that it does not go through hexColor itself.
    // The mask after the shift by 16 matters: without it the top byte would stay above red and
    // give a number beyond 255.
    EXPECT_EQ(look.rows[0].markColour, QColor(int((codex.accentHex >> 16) & 0xFF), int((codex.accentHex >> 8) & 0xFF),
                                              int(codex.accentHex & 0xFF)));
}

// Feeds each payload through DraftCarouselLook::of and compares the texts for the batch with those
// for the cards. The two count different things: the batch line uses the stated total, while the
// reviewed count and the cards come from the samples.
TEST(DraftCarouselLook, CountsTheBatchAndItsReviewedSamples) {
    struct Case {
        const char* name;
        DraftCarouselData data;
        QString batchLine;
        QString reviewCount;
        QStringList positions;
        QStringList buttons;
        QString footer;
    };
    // Only d2 is marked reviewed. That one flag gives the "1 reviewed" of the cases that hold it
    // and the ticked button title on its card, while the cases without it count 0.
    const QList<Draft> three = {Draft(u"d1"_s, u"Ana"_s, u"Hi"_s, u"Hello"_s, false),
                                Draft(u"d2"_s, u"Bo"_s, u"Hi"_s, u"Hello"_s, true),
                                Draft(u"d3"_s, u"Cy"_s, u"Hi"_s, u"Hello"_s, false)};
    // The total is independent of the samples: 12 emails with no samples give no cards, and 40
    // with three give "Email 1 / 40" to "Email 3 / 40". The plural "s" is added whatever the
    // number, as in "1 emails". The batch line puts the kind in lower case while the cards keep
    // its spelling, and a "%1" inside the kind must pass through both unchanged. The last flag of
    // the payload picks the footer.
    const QList<Case> cases = {
        {"empty",
         DraftCarouselData(u"Email"_s, 12, {}, false),
         u"12 emails"_s,
         u"0 reviewed · not sent"_s,
         {},
         {},
         u"Sending requires a separate approval."_s},
        {"fortyWithThreeSamples",
         DraftCarouselData(u"Email"_s, 40, three, true),
         u"40 emails"_s,
         u"1 reviewed · not sent"_s,
         {u"Email 1 / 40"_s, u"Email 2 / 40"_s, u"Email 3 / 40"_s},
         {u"Looks good"_s, u"✓ Sample reviewed"_s, u"Looks good"_s},
         u"Sending authorized"_s},
        {"one",
         DraftCarouselData(u"Email"_s, 1, {three[0]}, false),
         u"1 emails"_s,
         u"0 reviewed · not sent"_s,
         {u"Email 1 / 1"_s},
         {u"Looks good"_s},
         u"Sending requires a separate approval."_s},
        {"kindKeptInCards",
         DraftCarouselData(u"LinkedIn %1 Note"_s, 2, {three[1]}, false),
         u"2 linkedin %1 notes"_s,
         u"1 reviewed · not sent"_s,
         {u"LinkedIn %1 Note 1 / 2"_s},
         {u"✓ Sample reviewed"_s},
         u"Sending requires a separate approval."_s},
    };
    for (const Case& c : cases) {
        const DraftCarouselLook look = DraftCarouselLook::of(c.data);
        EXPECT_EQ(look.batchLine, c.batchLine) << c.name;
        EXPECT_EQ(look.reviewCount, c.reviewCount) << c.name;
        QStringList positions;
        QStringList buttons;
        // The cards' texts are gathered into lists first, because comparing whole lists also
        // catches a missing, extra or misplaced card.
        for (const DraftCarouselLook::Card& card : look.cards) {
            positions << card.position;
            buttons << card.buttonTitle;
        }
        EXPECT_EQ(positions, c.positions) << c.name;
        EXPECT_EQ(buttons, c.buttons) << c.name;
        EXPECT_EQ(look.footer, c.footer) << c.name;
    }
    const DraftCarouselLook look = DraftCarouselLook::of(DraftCarouselData(u"Email"_s, 40, three, false));
    // The second card carries the second draft's own id and recipient. The id is what a view hands
    // back when the card's button is pressed, so a shift between cards would mark the wrong draft.
    EXPECT_EQ(look.cards[1].id, u"d2"_s);
    EXPECT_EQ(look.cards[1].recipient, u"Bo"_s);
}

// Runs ApprovalCardLook::of on pairs of a request and the callbacks a host has. The texts follow
// from the request, whereas declines and confirms depend on the callbacks too.
TEST(ApprovalCardLook, ShowsWhatWouldBeApprovedAndTheButtonsTheHostCanAnswer) {
    using Kind = ApprovalCardData::Kind;
    const ApprovalCardLook::Callbacks all{true, true, true};
    struct Case {
        const char* name;
        ApprovalCardData data;
        ApprovalCardLook::Callbacks callbacks;
        QString header;
        // Optional, since "nothing to show" is a result of its own here: std::nullopt does not
        // equal an empty string, so a look that gave empty text in its place would fail.
        std::optional<QString> amount;
        std::optional<QString> recurring;
        QStringList rows;
        QString confirmTitle;
        bool declines;
        bool confirms;
    };
    // Amounts are in the currency's smallest unit: 2000 USD reads "$20.00", while 100 JPY reads
    // "¥100", as yen has no decimals. Without a currency there is no amount, and the "Weekly"
    // beside it goes too. An absent account or quote drops its row, but an empty scope keeps one,
    // "Scope=". For a secure request the confirm button needs the host's secure callback: it is
    // live with the approve flag unset, and dead when that flag alone is set.
    const QList<Case> cases = {
        {"payment",
         ApprovalCardData(u"a1"_s, Kind::payment, u"Renew"_s, u"Acme"_s, 2000, u"USD"_s, u"Monthly"_s, u"Visa ··42"_s,
                          u"billing"_s, u"27 Nov 09:00"_s, u"28 Nov"_s, 3, false),
         all,
         u"Needs you · payment"_s,
         u"$20.00"_s,
         u"monthly"_s,
         {u"Service=Acme"_s, u"Account=Visa ··42"_s, u"Scope=billing"_s, u"Quote=27 Nov 09:00"_s, u"Expires=28 Nov"_s},
         u"Approve"_s,
         true,
         true},
        {"secure",
         ApprovalCardData(u"a2"_s, Kind::delegation, u"Let Codex act"_s, u"GitHub"_s, std::nullopt, std::nullopt,
                          std::nullopt, std::nullopt, u"repo"_s, std::nullopt, u"soon"_s, 1, true),
         {false, true, true},
         u"Needs you · delegation"_s,
         std::nullopt,
         std::nullopt,
         {u"Service=GitHub"_s, u"Scope=repo"_s, u"Expires=soon"_s},
         u"Continue securely"_s,
         true,
         true},
        {"amountWithoutCurrency",
         ApprovalCardData(u"a3"_s, Kind::plan, u"Plan"_s, u"Runner"_s, 500, std::nullopt, u"Weekly"_s, std::nullopt,
                          u""_s, std::nullopt, u"2020-01-01"_s, 2, false),
         all,
         u"Needs you · plan"_s,
         std::nullopt,
         std::nullopt,
         {u"Service=Runner"_s, u"Scope="_s, u"Expires=2020-01-01"_s},
         u"Approve"_s,
         true,
         true},
        {"connectionGrant",
         ApprovalCardData(u"a4"_s, Kind::connectionGrant, u"Connect"_s, u"Linear"_s, std::nullopt, u"EUR"_s,
                          std::nullopt, std::nullopt, u"issues"_s, std::nullopt, u"x"_s, 1, false),
         {},
         u"Needs you · connectionGrant"_s,
         std::nullopt,
         std::nullopt,
         {u"Service=Linear"_s, u"Scope=issues"_s, u"Expires=x"_s},
         u"Approve"_s,
         false,
         false},
        {"secureWithoutOpenSecure",
         ApprovalCardData(u"a5"_s, Kind::payment, u"Pay"_s, u"Shop"_s, 100, u"JPY"_s, std::nullopt, std::nullopt,
                          u"once"_s, std::nullopt, u"x"_s, 1, true),
         {true, false, false},
         u"Needs you · payment"_s,
         u"¥100"_s,
         std::nullopt,
         {u"Service=Shop"_s, u"Scope=once"_s, u"Expires=x"_s},
         u"Continue securely"_s,
         false,
         false},
    };
    for (const Case& c : cases) {
        const ApprovalCardLook look = ApprovalCardLook::of(c.data, c.callbacks);
        EXPECT_EQ(look.header, c.header) << c.name;
        EXPECT_EQ(look.title, c.data.title) << c.name;
        EXPECT_EQ(look.amount, c.amount) << c.name;
        EXPECT_EQ(look.recurring, c.recurring) << c.name;
        QStringList rows;
        for (const ApprovalCardLook::Row& row : look.rows) {
            // Label and value are folded into one string, "Service=Acme", so that a single list
            // comparison covers the labels, the values, their order and the rows that must be
            // absent.
            rows << row.label + u"="_s + row.value;
        }
        EXPECT_EQ(rows, c.rows) << c.name;
        EXPECT_EQ(look.declineTitle, u"Decline"_s) << c.name;
        EXPECT_EQ(look.confirmTitle, c.confirmTitle) << c.name;
        EXPECT_EQ(look.declines, c.declines) << c.name;
        EXPECT_EQ(look.confirms, c.confirms) << c.name;
        // The same sentence is expected for every kind of request, secure or not, which is why it
        // is written here and has no column in the table.
        EXPECT_EQ(look.note, u"Approval binds this exact amount, service and version. Changes invalidate it."_s);
    }
}

}  // namespace
