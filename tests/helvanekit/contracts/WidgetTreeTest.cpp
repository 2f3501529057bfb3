/*
 * Checks how widget trees move between JSON text, wire values and in-memory nodes. One sound
 * document serves as the base: the table test swaps keys in it and compares the encoded result or
 * the exact error text, and later tests decode variants of it to compare views and hashes. Kind
 * names are tested on single nodes, since a node keeps a kind it does not know. The depth test
 * separates the reader's nesting limit from the in-memory operations, which have to cope with far
 * deeper trees.
 */
#include "HelvaneKit/contracts/WidgetView.h"

#include "RecordRoundTrip.h"

#include <gtest/gtest.h>

namespace {

const QByteArray soundWidgetTree = R"({"schema_version":1,"id":"w1","project_id":"p1","root":{"kind":"stack","id":"r",
    "children":[{"kind":"text","id":"a","title":"Hello","text":"World"},
                {"kind":"metric","id":"b","data_ref":"d1","action_ref":"act"}]}})";

TEST(WidgetKind, NineteenKindsByExactName) {
    const auto kinds = WireEnum<WidgetKind>::allCases();
    ASSERT_EQ(kinds.size(), 19u);
    EXPECT_EQ(kinds.front(), WidgetKind::stack);
    EXPECT_EQ(kinds.back(), WidgetKind::tree);
    EXPECT_EQ(WireEnum<WidgetKind>::rawValue(WidgetKind::beforeAfter), "beforeAfter");
    EXPECT_EQ(WireEnum<WidgetKind>::rawValue(WidgetKind::liveStream), "liveStream");
    // Each spelling misses a real name by case, an underscore or a space, or is empty. None may be
    // trimmed or folded into a match: the node is still built, and only knownKind() answers
    // nothing.
    for (const char16_t* unknown : {u"Stack", u"before_after", u" stack", u"stack ", u""}) {
        EXPECT_EQ(WidgetNode(QString::fromUtf16(unknown), "n").knownKind(), std::nullopt);
    }
    EXPECT_EQ(WidgetNode("calendar", "n").knownKind(), WidgetKind::calendar);
}

TEST(WidgetView, JsonTable) {
    // The third field is the expected outcome: JSON or, where decoding fails, a string opening
    // with "error: ". Paths in errors count children from zero, so root.children[1].children[0] is
    // the first child of the root's second child. The row with both a numeric data_ref and a child
    // without id reports only the child, which fixes the order in which fields are read.
    const RoundTripRow rows[] = {
        {"sound", soundWidgetTree, soundWidgetTree},
        {"schema 2 decodes", withKeys(soundWidgetTree, R"({"schema_version":2})"),
         withKeys(soundWidgetTree, R"({"schema_version":2})")},
        {"unknown kinds decode as text",
         withKeys(soundWidgetTree,
                  R"({"root":{"kind":"Stack","id":"r","children":[{"kind":"before_after","id":"x"}]}})"),
         withKeys(soundWidgetTree,
                  R"({"root":{"kind":"Stack","id":"r","children":[{"kind":"before_after","id":"x"}]}})")},
        {"children [] kept, nulls and extra keys dropped",
         withKeys(soundWidgetTree,
                  R"({"extra":1,"root":{"kind":"text","id":"r","title":null,"children":[],"style":"x"}})"),
         withKeys(soundWidgetTree, R"({"root":{"kind":"text","id":"r","children":[]}})")},
        {"children null is none", withKeys(soundWidgetTree, R"({"root":{"kind":"text","id":"r","children":null}})"),
         withKeys(soundWidgetTree, R"({"root":{"kind":"text","id":"r"}})")},
        {"deep node without id",
         withKeys(soundWidgetTree, R"({"root":{"kind":"stack","id":"r","children":[{"kind":"row","id":"a"},
             {"kind":"row","id":"b","children":[{"kind":"text"}]}]}})"),
         R"(error: widget view: key "root" is not sound (widget node at root.children[1].children[0]: key "id" is )"
         R"(missing))"},
        {"deep node with id null",
         withKeys(soundWidgetTree, R"({"root":{"kind":"stack","id":"r","children":[{"kind":"text","id":null}]}})"),
         R"(error: widget view: key "root" is not sound (widget node at root.children[0]: key "id" is missing))"},
        {"a child that is not an object",
         withKeys(soundWidgetTree, R"({"root":{"kind":"stack","id":"r","children":["text"]}})"),
         R"(error: widget view: key "root" is not sound (widget node at root.children[0]: expected a JSON object))"},
        {"children not a list", withKeys(soundWidgetTree, R"({"root":{"kind":"stack","id":"r","children":{}}})"),
         R"(error: widget view: key "root" is not sound (widget node at root: key "children" is not a list))"},
        {"children read before data_ref",
         withKeys(soundWidgetTree, R"({"root":{"kind":"stack","id":"r","data_ref":1,"children":[{"kind":"text"}]}})"),
         R"(error: widget view: key "root" is not sound (widget node at root.children[0]: key "id" is missing))"},
        {"data_ref as a number", withKeys(soundWidgetTree, R"({"root":{"kind":"stack","id":"r","data_ref":1}})"),
         R"(error: widget view: key "root" is not sound (widget node at root: key "data_ref" is not a text))"},
        {"no root", without(soundWidgetTree, {"root"}), R"(error: widget view: key "root" is missing)"},
        {"fractional schema", withKeys(soundWidgetTree, R"({"schema_version":1.5})"),
         R"(error: widget view: key "schema_version" is not a 64-bit integer)"},
    };
    expectRoundTrips<WidgetView>(rows);
}

TEST(WidgetView, NoneAndEmptyChildrenDiffer) {
    // No value and an engaged but empty vector are two states of the optional. Merging them would
    // lose the [] on encoding.
    const WidgetView none = decoded<WidgetView>(withKeys(soundWidgetTree, R"({"root":{"kind":"text","id":"r"}})"));
    const WidgetView empty =
        decoded<WidgetView>(withKeys(soundWidgetTree, R"({"root":{"kind":"text","id":"r","children":[]}})"));
    EXPECT_EQ(none.root.children, std::nullopt);
    ASSERT_TRUE(empty.root.children);
    EXPECT_TRUE(empty.root.children->empty());
    EXPECT_NE(none, empty);
    const WidgetView view = decoded<WidgetView>(soundWidgetTree);
    // The edit goes into a copy, so view must not change with it; a shared child list would leave
    // both sides equal. Putting "d1" back has to restore both equality and the hash.
    WidgetView changed = view;
    (*changed.root.children)[1].dataRef = "d2";
    EXPECT_NE(view, changed);
    (*changed.root.children)[1].dataRef = "d1";
    EXPECT_EQ(view, changed);
    EXPECT_EQ(qHash(view), qHash(changed));
}

// A chain as deep as the reader allows decodes; one level more is refused
// by the reader; a far deeper tree built in memory encodes, compares, hashes
// and is released without deep recursion.
TEST(WidgetView, DepthIsTheReadersNestingLimit) {
    // Each level opens an object and a list, so n levels nest 1 + 2n deep: 127 gives 255 and is
    // read, 128 gives 257 and is refused.
    const auto chain = [](int levels) {
        QByteArray json = R"({"schema_version":1,"id":"w","project_id":"p","root":)";
        for (int i = 0; i < levels; ++i) {
            json += R"({"kind":"stack","id":"n)" + QByteArray::number(i) + R"(","children":[)";
        }
        for (int i = 0; i < levels; ++i) {
            json += "]}";
        }
        return json + "}";
    };
    // The view object, then an object and a list per node, within 256.
    EXPECT_TRUE(HelvaneJSON::decoder().decode<WidgetView>(chain(127)));
    const auto tooDeep = HelvaneJSON::decoder().decode<WidgetView>(chain(128));
    ASSERT_FALSE(tooDeep);
    EXPECT_TRUE(tooDeep.error().message.contains("nested deeper than 256 levels"));

    WidgetNode root("stack", "n0");
    // The pointer stays good because every list receives just one node, before its address is
    // taken; a second push_back could move the element it points to.
    WidgetNode* at = &root;
    for (int i = 1; i < 25000; ++i) {
        at->children.emplace();
        at->children->push_back(WidgetNode("stack", QString::number(i)));
        at = &at->children->back();
    }
    const WireValue wire = root.toWire();
    EXPECT_EQ(wire.find(u"id")->toString(), "n0");
    EXPECT_EQ(qHash(root), qHash(root));
    WidgetNode other("stack", "n0");
    EXPECT_FALSE(root == other);
    // fromWire() takes the wire value directly, without JSON text, so the reader's limit does not
    // apply and 25,000 levels have to be accepted.
    const auto back = WidgetNode::fromWire(wire);
    ASSERT_TRUE(back);
    EXPECT_TRUE(*back == root);
}

}  // namespace
