// Presentation descriptors: their JSON form, and the block and action
// vocabularies.

#include "HelvaneKit/results/PresentationDescriptor.h"
#include "tests/helvanekit/contracts/RecordRoundTrip.h"

#include <gtest/gtest.h>

namespace {

// The base document that most rows below vary by a key or two. Its first row expects it back
// unchanged, so each key used here, including those of the nested metric block, has to survive
// both reading and writing.
const QByteArray sound = R"({"schema_version":1,"result_id":"r-0001","revision":3,"layout":"report",
    "blocks":[{"id":"h","kind":"headline","text":"Sales"},
              {"id":"s","kind":"stack","children":[{"id":"m","kind":"metric","data_ref":"facts:m","compact_limit":2,
                                                    "variant":"big"}]}],
    "actions":[{"kind":"open_result","target_ref":"result:r-0001"}]})";

TEST(PresentationDescriptor, JsonTable) {
    // The block without an id sits three levels down, at blocks[0].children[0].children[0]. The
    // expected error wraps one message per level, so a reader can follow the key and item numbers
    // to the faulty block.
    const QByteArray deepMissingId =
        R"({"schema_version":1,"result_id":"r","revision":1,"layout":"l","actions":[],"blocks":[{"id":"a","kind":"stack",)"
        R"("children":[{"id":"b","kind":"row","children":[{"kind":"metric"}]}]}]})";
    // Each row holds a name, the input, and either the JSON expected back or the text of the
    // error. "blocks" and "actions" may be empty but not missing. An optional key set to null
    // reads as absent and is not written again, while an empty children list is kept. An unknown
    // kind keeps its text, but an unknown key such as "shape" is dropped on writing. Integers are
    // strict: 3.5 fails, and so does 9223372036854775808, which is one more than a signed 64-bit
    // integer can hold.
    const RoundTripRow rows[] = {
        {"sound", sound, sound},
        {"no actions", without(sound, {"actions"}), R"(error: presentation descriptor: key "actions" is missing)"},
        {"empty actions and blocks", withKeys(sound, R"({"actions":[],"blocks":[]})"),
         withKeys(sound, R"({"actions":[],"blocks":[]})")},
        {"no blocks", without(sound, {"blocks"}), R"(error: presentation descriptor: key "blocks" is missing)"},
        {"children null is absent",
         withKeys(sound, R"({"blocks":[{"id":"s","kind":"stack","children":null,"variant":null}]})"),
         withKeys(sound, R"({"blocks":[{"id":"s","kind":"stack"}]})")},
        {"children empty is kept", withKeys(sound, R"({"blocks":[{"id":"s","kind":"stack","children":[]}]})"),
         withKeys(sound, R"({"blocks":[{"id":"s","kind":"stack","children":[]}]})")},
        {"an unknown kind reads", withKeys(sound, R"({"blocks":[{"id":"x","kind":"Metric","shape":"odd"}]})"),
         withKeys(sound, R"({"blocks":[{"id":"x","kind":"Metric"}]})")},
        {"a missing id deep in the tree", deepMissingId,
         R"(error: presentation descriptor: key "blocks" item 0 is not sound (descriptor block: key "children" )"
         R"(item 0 is not sound (descriptor block: key "children" item 0 is not sound (descriptor block: key "id" )"
         R"(is missing))))"},
        {"a fractional revision", withKeys(sound, R"({"revision":3.5})"),
         R"(error: presentation descriptor: key "revision" is not a 64-bit integer)"},
        {"revision beyond 64 bits", withKeys(sound, R"({"revision":9223372036854775808})"),
         R"(error: presentation descriptor: key "revision" is not a 64-bit integer)"},
        {"a fractional compact limit",
         withKeys(sound, R"({"blocks":[{"id":"a","kind":"metric","compact_limit":1.5}]})"),
         R"(error: presentation descriptor: key "blocks" item 0 is not sound (descriptor block: key "compact_limit" )"
         R"(is not a 64-bit integer))"},
        {"an action without target", withKeys(sound, R"({"actions":[{"kind":"pin"}]})"),
         R"(error: presentation descriptor: key "actions" item 0 is not sound (descriptor action: key "target_ref" )"
         R"(is missing))"},
        {"a block that is not an object", withKeys(sound, R"({"blocks":["h"]})"),
         R"(error: presentation descriptor: key "blocks" item 0 is not sound (descriptor block: expected a JSON )"
         R"(object))"},
        {"children that are not a list", withKeys(sound, R"({"blocks":[{"id":"a","kind":"row","children":{}}]})"),
         R"(error: presentation descriptor: key "blocks" item 0 is not sound (descriptor block: key "children" is )"
         R"(not a list))"},
    };
    expectRoundTrips<PresentationDescriptor>(rows);
}

TEST(PresentationDescriptor, AbsentAndEmptyChildrenDiffer) {
    // No children and an empty list of children are different values, matching the JSON rows where
    // null disappears and [] stays. Code that treats the two alike when comparing or writing would
    // break the round trip.
    const DescriptorBlock absent("s", "stack");
    const DescriptorBlock empty("s", "stack", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                std::vector<DescriptorBlock>{});
    EXPECT_FALSE(absent == empty);
    EXPECT_EQ(absent.known(), BlockKind::stack);
    // A kind is stored as text and looked up on demand, so a block or action outside the
    // vocabulary can still be built; known() then gives no value. The lookup wants the exact wire
    // spelling: neither "metricGroup" nor "Open_Result" will do.
    EXPECT_EQ(DescriptorBlock("x", "metricGroup").known(), std::nullopt);
    EXPECT_EQ(DescriptorAction("Open_Result", "result:a").known(), std::nullopt);
    EXPECT_EQ(DescriptorAction("open_result", "result:a").known(), ActionKind::openResult);
}

TEST(BlockKind, Vocabulary) {
    // The order matters as well as the spelling, since the loop below compares each position with
    // the numeric value of the case. A new kind has to be added here at the same position as in
    // allCases().
    const char* const raw[] = {
        "headline",        "narrative",   "findings",  "metric",       "metric_group",     "status",
        "table",           "ranked_list", "chart",     "timeline",     "dependency_graph", "before_after",
        "annotated_image", "carousel",    "drafts",    "file_preview", "citations",        "evidence",
        "workflow",        "test_report", "approval",  "connection",   "action_receipt",   "text_fallback",
        "stack",           "row",         "disclosure"};
    const auto& cases = BlockKind::allCases();
    // Must stop the test on a mismatch, because the loop runs over the cases and would read past
    // the end of the raw names if there were more cases than names.
    ASSERT_EQ(cases.size(), std::size(raw));
    QStringList containers;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Values run from 0 without gaps, so a case can serve as an index into allCases();
        // "headline" is 0 and "disclosure" is 26.
        EXPECT_EQ(int(cases[i]), int(i));
        EXPECT_EQ(cases[i].rawValue(), QString::fromUtf8(raw[i]));
        EXPECT_EQ(BlockKind::fromRawValue(QString::fromUtf8(raw[i])), cases[i]);
        if (cases[i].isContainer()) {
            containers << cases[i].rawValue();
        }
    }
    // Collected in vocabulary order, so this checks both that these three count as containers and
    // that no other kind does.
    EXPECT_EQ(containers, (QStringList{"stack", "row", "disclosure"}));
    // Reading does not trim, fold case or accept the camel-case form.
    for (const char* unknown : {"Metric", "metricGroup", "metric ", ""}) {
        EXPECT_EQ(BlockKind::fromRawValue(QString::fromUtf8(unknown)), std::nullopt) << unknown;
    }
    EXPECT_EQ(BlockKind::rendererVersion, 1);
}

TEST(ActionKind, VocabularyAndLabels) {
    // Pairs the wire name with the label shown to people, in the order of allCases(). Labels can't
    // be derived from the wire names: "open_artifact" reads "Open file" and "refresh_view" just
    // "Refresh".
    const std::pair<const char*, const char*> rows[] = {
        {"open_result", "Open"},
        {"open_artifact", "Open file"},
        {"mark_read", "Mark read"},
        {"pin", "Pin"},
        {"archive", "Archive"},
        {"request_revision", "Request revision"},
        {"open_connection", "Open connection"},
        {"open_task", "Open task"},
        {"open_automation", "Open automation"},
        {"review_sample", "Review sample"},
        {"request_approval", "Request approval"},
        {"refresh_view", "Refresh"},
    };
    const auto& cases = ActionKind::allCases();
    // Guards the indexing into the rows below, as in the test of the block kinds.
    ASSERT_EQ(cases.size(), std::size(rows));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].rawValue(), QString::fromUtf8(rows[i].first));
        EXPECT_EQ(cases[i].label(), QString::fromUtf8(rows[i].second));
        EXPECT_EQ(ActionKind::fromRawValue(QString::fromUtf8(rows[i].first)), cases[i]);
    }
    EXPECT_EQ(ActionKind::fromRawValue(u"OPEN_RESULT"), std::nullopt);
}

}  // namespace
