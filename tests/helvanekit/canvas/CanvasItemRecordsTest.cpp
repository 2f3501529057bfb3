/*
 * Checks how the small canvas records turn JSON into typed values, and how strict each one is. The
 * card, item, metric, point, idea and moment tests refuse a whole record over one bad field, while
 * the option record replaces bad fields with empty values. A single record is parsed by json() and
 * handed to its static decode, where an empty optional means refusal. The skill list takes raw
 * text instead and answers failure with an empty vector. State words, git actions and the origin
 * rule for skills are checked alongside.
 */
#include "HelvaneKit/canvas/CanvasCard.h"
#include "HelvaneKit/canvas/CanvasIdea.h"
#include "HelvaneKit/canvas/CanvasItem.h"
#include "HelvaneKit/canvas/CanvasMetric.h"
#include "HelvaneKit/canvas/CanvasMoment.h"
#include "HelvaneKit/canvas/CanvasOption.h"
#include "HelvaneKit/canvas/CanvasPoint.h"
#include "HelvaneKit/canvas/CanvasState.h"
#include "HelvaneKit/canvas/GitEvent.h"
#include "HelvaneKit/canvas/SkillInfo.h"
#include "TestJson.h"

namespace {

// Gives the different record types one function signature, so the table below can hold
// decodes<CanvasCard> next to decodes<CanvasPoint> as plain function pointers. It reports only
// whether decoding succeeded.
template <typename Record>
bool decodes(const QByteArray& text) {
    return Record::decode(json(text)).has_value();
}

TEST(CanvasState, OnlyTheSixExactWords) {
    EXPECT_EQ(CanvasStates::fromRawValue(u"done"), CanvasState::done);
    EXPECT_EQ(CanvasStates::fromRawValue(u"attention"), CanvasState::attention);
    // The lookup neither trims nor folds case: a capital letter, a trailing space, the empty text
    // and an unlisted word all give no state.
    for (const char16_t* word : {u"Done", u"done ", u"", u"ready"}) {
        EXPECT_FALSE(CanvasStates::fromRawValue(word)) << QString::fromUtf16(word).toStdString();
    }
    EXPECT_EQ(CanvasStates::rawValue(CanvasState::working), "working");
}

TEST(CanvasRecords, StrictRecordsFailOnMissingOrMistypedFields) {
    struct Case {
        bool (*decode)(const QByteArray&);
        QByteArray json;
        bool ok;
    };
    // Null is refused for the required title but accepted for the optional badge and done, and the
    // unknown key "extra" is ignored. Text and numbers do not stand in for each other: a metric
    // needs "42", a point needs 2.5. An idea's score must be a whole number in range, so 7 passes
    // while 2.5 and 1e300 fail. The first moment fails because it has no time.
    const Case cases[] = {
        {decodes<CanvasCard>, R"({"title":"A"})", true},
        {decodes<CanvasCard>, R"({"subtitle":"A"})", false},
        {decodes<CanvasCard>, R"({"title":null})", false},
        {decodes<CanvasCard>, R"({"title":"A","badge":3})", false},
        {decodes<CanvasCard>, R"({"title":"A","badge":null,"extra":[1]})", true},
        {decodes<CanvasCard>, R"("A")", false},
        {decodes<CanvasItem>, R"({"text":"x","done":"yes"})", false},
        {decodes<CanvasItem>, R"({"text":"x","done":null})", true},
        {decodes<CanvasItem>, R"({"text":"x","done":1})", false},
        {decodes<CanvasMetric>, R"({"label":"x","value":42})", false},
        {decodes<CanvasMetric>, R"({"label":"x","value":"42"})", true},
        {decodes<CanvasPoint>, R"({"label":"x","value":"3"})", false},
        {decodes<CanvasPoint>, R"({"label":"x","value":2.5})", true},
        {decodes<CanvasIdea>, R"({"title":"x","score":2.5})", false},
        {decodes<CanvasIdea>, R"({"title":"x","score":7})", true},
        {decodes<CanvasIdea>, R"({"title":"x","score":1e300})", false},
        {decodes<CanvasMoment>, R"({"title":"x","detail":"y","state":"ok"})", false},
        {decodes<CanvasMoment>, R"({"time":"9:00","title":"x"})", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.decode(c.json), c.ok) << c.json.toStdString();
    }
}

TEST(CanvasRecords, KeepValuesAsWritten) {
    const CanvasPoint point = *CanvasPoint::decode(json(R"({"label":"a","value":3})"));
    EXPECT_EQ(point.value, 3.0);
    const CanvasCard card = *CanvasCard::decode(json(R"({"title":"T","state":"sleepy"})"));
    // The state stays raw text. "sleepy" survives decoding although it is no CanvasState, so an
    // unknown word does not cost the card; mapping it is a separate step.
    EXPECT_EQ(card.state, "sleepy");
    EXPECT_FALSE(card.subtitle);
    EXPECT_FALSE(CanvasStates::fromRawValue(*card.state));
    CanvasCard withBadge = card;
    withBadge.badge = QStringLiteral("new");
    EXPECT_NE(card, withBadge);
    // Canonically equivalent texts are equal.
    CanvasCard composed = card;
    composed.title = QString::fromUtf16(u"\u00E9");
    CanvasCard decomposed = card;
    decomposed.title = QString::fromUtf16(u"e\u0301");
    // QString's own == compares code units and would call these two texts different, so the
    // record's equality cannot be a plain member comparison.
    EXPECT_EQ(composed, decomposed);
}

TEST(CanvasOption, ForgivesEveryField) {
    const CanvasOption empty = *CanvasOption::decode(json("{}"));
    EXPECT_EQ(empty, (CanvasOption{"", std::nullopt, {}, {}, std::nullopt}));
    EXPECT_EQ(CanvasOption::decode(json(R"({"title":5})"))->title, "");
    const CanvasOption many = *CanvasOption::decode(json(R"({"pros":)" + textArray(10) + R"(,"cons":"one"})"));
    // decode keeps the first eight of the ten entries, so the last one left is t7. The cons value
    // is text instead of an array and becomes an empty list.
    EXPECT_EQ(many.pros.size(), 8);
    EXPECT_EQ(many.pros.last(), "t7");
    EXPECT_TRUE(many.cons.isEmpty());
    // One entry that is not text empties the whole list; "a" is not kept on its own.
    EXPECT_TRUE(CanvasOption::decode(json(R"({"pros":["a",1]})"))->pros.isEmpty());
    // The forgiveness covers fields only. A JSON string in place of the object is still refused.
    EXPECT_FALSE(CanvasOption::decode(json(R"("option")")));
    // The memberwise form keeps every reason.
    const CanvasOption built{"t", std::nullopt, QStringList(10, "p"), {}, std::nullopt};
    // The cap of eight belongs to decode, so code that builds an option directly has to limit the
    // lists itself if it needs to.
    EXPECT_EQ(built.pros.size(), 10);
}

TEST(GitEvent, HoldsTheSevenActions) {
    EXPECT_EQ(GitEvent::actions(), (QSet<QString>{"merge", "pull", "push", "pr", "rebase", "branch", "commit"}));
}

TEST(SkillInfo, OriginAndAllOrNothingList) {
    // The fragment is spliced in right after the domain, so it brings its own leading comma. An
    // empty fragment leaves the key out.
    const auto origin = [](const QByteArray& from) {
        return SkillInfo::decode(json(R"({"name":"n","description":"d","domain":"x")" + from + "}"))->origin();
    };
    // Only the exact text "you" gives "yours". Other text, even the empty one, gives "shared",
    // while an absent or null value gives "built-in".
    EXPECT_EQ(origin(R"(,"from":"you")"), "yours");
    EXPECT_EQ(origin(R"(,"from":"You")"), "shared");
    EXPECT_EQ(origin(R"(,"from":"")"), "shared");
    EXPECT_EQ(origin(""), "built-in");
    EXPECT_EQ(origin(R"(,"from":null)"), "built-in");
    EXPECT_FALSE(SkillInfo::decode(json(R"({"name":"n","description":"d","domain":"x","from":1})")));

    const std::vector<SkillInfo> two = SkillInfo::decodeList(
        R"([{"name":"a","description":"d","domain":"x"},{"name":"b","description":"e","domain":"y","from":"you"}])");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].origin(), "yours");
    // The second entry lacks its domain, and that discards the valid first entry too.
    EXPECT_TRUE(SkillInfo::decodeList(R"([{"name":"a","description":"d","domain":"x"},{"name":"b","description":"e"}])")
                    .empty());
    // Unreadable text, a JSON object and a real empty list all come back as an empty vector, so a
    // caller cannot tell them apart from the result.
    EXPECT_TRUE(SkillInfo::decodeList("not json").empty());
    EXPECT_TRUE(SkillInfo::decodeList(R"({"name":"a"})").empty());
    EXPECT_TRUE(SkillInfo::decodeList("[]").empty());

    const SkillInfo first{"same", "one", "x", std::nullopt};
    const SkillInfo second{"same", "two", "x", std::nullopt};
    // The id leaves the description out but equality includes it: equal ids do not mean equal
    // content.
    EXPECT_EQ(first.id(), second.id());
    EXPECT_NE(first, second);
}

}  // namespace
