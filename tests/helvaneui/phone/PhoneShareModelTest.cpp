// What the phone's share screen shows of a request to use a jointly owned
// connection: the head's state from the owners, their rows, the subtitle
// and the mark.

#include "HelvaneUI/phone/PhoneShareModel.h"
#include "HelvaneUI/phone/PhoneMoreLooks.h"

#include "HelvaneUI/foundation/Palette.h"

#include <gtest/gtest.h>

namespace {

// A key the row does not have reads as an empty string, so a missing field shows up as a failed
// comparison and not as a crash.
QString ownerField(const QVariant& row, const char* name) {
    return row.toMap().value(QString::fromLatin1(name)).toString();
}

}  // namespace

TEST(PhoneShareModel, TheHeadWaitsUntilEveryOwnerApprovedAndForNoOwnersAtAll) {
    struct Case {
        QList<PhoneShareOwner> owners;
        bool approved;
    };
    // Either owner alone can hold the approval back, whichever comes first. The empty list matters
    // most: a plain "all of them approved" test is true for no owners, yet the head must still say
    // it is waiting.
    const Case cases[] = {
        {{{QStringLiteral("Ada"), true}, {QStringLiteral("Ben"), true}}, true},
        {{{QStringLiteral("Ada"), true}, {QStringLiteral("Ben"), false}}, false},
        {{{QStringLiteral("Ada"), false}, {QStringLiteral("Ben"), true}}, false},
        {{}, false},
        {{{QStringLiteral("Ada"), true}, {QStringLiteral("Ben"), true}, {QStringLiteral("Cy"), true}}, true},
    };
    const Palette palette = Palette::dark();
    for (const Case& given : cases) {
        PhoneShareModel model;
        model.setOwners(given.owners);
        SCOPED_TRACE(given.owners.size());
        EXPECT_EQ(model.allApproved(), given.approved);
        // The wording has two forms and does not follow the number of owners, so three approvals
        // also read "Both owners approved" and an empty list reads "Waiting for both owners".
        EXPECT_EQ(model.approvalText(),
                  given.approved ? QStringLiteral("Both owners approved") : QStringLiteral("Waiting for both owners"));
        EXPECT_EQ(model.approvalSymbol(),
                  given.approved ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("clock"));
        // The colour is worked out from the model's own answer, so the text, symbol and colour of
        // the head are checked to change together.
        EXPECT_EQ(PhoneMoreLooks::approvalColour(model.allApproved(), palette),
                  given.approved ? palette.success : palette.warning);
    }
}

TEST(PhoneShareModel, OwnerRowsByPositionWithTheirMarksAndHairlines) {
    PhoneShareModel model;
    // The first two owners share a name but differ in approval. Rows matched by name would show
    // the same mark twice, while rows made by position give a checkmark and then an open circle.
    model.setOwners({{QStringLiteral("Ada"), true}, {QStringLiteral("Ada"), false}, {QStringLiteral("Cy"), true}});
    const QVariantList rows = model.ownerRows();
    ASSERT_EQ(rows.size(), 3) << "two owners of one name are two rows";
    EXPECT_EQ(ownerField(rows.at(0), "name"), QStringLiteral("Ada"));
    EXPECT_EQ(ownerField(rows.at(1), "name"), QStringLiteral("Ada"));
    EXPECT_EQ(ownerField(rows.at(0), "symbol"), QStringLiteral("checkmark.circle.fill"));
    EXPECT_EQ(ownerField(rows.at(1), "symbol"), QStringLiteral("circle"));
    // A hairline goes under each row but the last, so three rows give true, true, false.
    EXPECT_TRUE(rows.at(0).toMap().value(QStringLiteral("separator")).toBool());
    EXPECT_TRUE(rows.at(1).toMap().value(QStringLiteral("separator")).toBool());
    EXPECT_FALSE(rows.at(2).toMap().value(QStringLiteral("separator")).toBool());
    EXPECT_EQ(model.approvalText(), QStringLiteral("Waiting for both owners"))
        << "three owners are still spoken of as both";

    const Palette palette = Palette::dark();
    EXPECT_EQ(PhoneMoreLooks::ownerMarkColour(true, palette), palette.success);
    const QColor pending = PhoneMoreLooks::ownerMarkColour(false, palette);
    // rgb() leaves the alpha out, so this compares the colour alone and the opacity is checked on
    // the next line.
    EXPECT_EQ(pending.rgb(), QColor(Qt::white).rgb());
    // The tolerance covers the rounding of a stored alpha: kept in eight bits, 0.3 becomes 77 of
    // 255, which reads back as about 0.302.
    EXPECT_NEAR(pending.alphaF(), 0.3, 0.01);
}

TEST(PhoneShareModel, TheSubtitleAsksAboutTheDestinationAsWritten) {
    // The destination is put into the sentence unchanged. An empty one gets no substitute text,
    // which leaves the question mark right after the space.
    const std::pair<const char*, const char*> cases[] = {
        {"Square One", "Jointly owned · use in Square One?"},
        {"", "Jointly owned · use in ?"},
    };
    for (const auto& [destination, subtitle] : cases) {
        PhoneShareModel model;
        model.setDestination(QString::fromUtf8(destination));
        EXPECT_EQ(model.subtitle(), QString::fromUtf8(subtitle));
        EXPECT_EQ(model.back(), QStringLiteral("Connections"));
    }
}

TEST(PhoneShareModel, AnUnknownBrandShowsTheCustomMark) {
    PhoneShareModel model;
    model.setBrand(QStringLiteral("github"));
    EXPECT_EQ(model.mark(), QStringLiteral("github"));
    // The second brand replaces the first on the same model, so the mark must be worked out from
    // the current brand: a known one gives its own name, an unknown one falls back to custom.
    model.setBrand(QStringLiteral("no-such-brand"));
    EXPECT_EQ(model.mark(), QStringLiteral("custom"));
    model.setTitle(QStringLiteral("Shared AWS"));
    model.setDelegationNote(QStringLiteral("Research asks for a summary."));
    EXPECT_EQ(model.title(), QStringLiteral("Shared AWS"));
    EXPECT_EQ(model.delegationNote(), QStringLiteral("Research asks for a summary."));
    // Called on the class and not on the model: these texts are the same for every request.
    EXPECT_EQ(PhoneShareModel::texts().value(QStringLiteral("delegationTerms")).toString(),
              QStringLiteral("Public data only · capped spend · no credentials shared"));
}
