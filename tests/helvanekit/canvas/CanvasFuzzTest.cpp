/*
 * Feeds seeded random canvases, then two deeply nested ones, to CanvasView and checks that
 * whatever is accepted stays within the limits. The generator recurses from canvas() through
 * blocks() and block(), with any() supplying values of arbitrary type. All of them draw from one
 * random engine, so adding or moving a draw changes every later input. Accepted canvases go
 * through checkBlock, which follows groups down to their innermost blocks.
 */
#include "HelvaneKit/canvas/CanvasLayout.h"
#include "HelvaneKit/canvas/CanvasView.h"
#include "HelvaneKit/contracts/CanonicalJson.h"
#include "HelvaneKit/text/Graphemes.h"
#include "TestJson.h"

#include <chrono>
#include <random>

namespace {

// Random canvases built from the words and keys the decoder knows, with
// values of every JSON type in every place, deep groups and long texts.
class CanvasGenerator {
public:
    explicit CanvasGenerator(unsigned seed) : random_(seed) {}

    WireValue canvas() {
        std::vector<WireValue::Member> members{{"id", pick(4) ? WireValue::string("c") : any(1)},
                                               {"blocks", pick(5) ? blocks(1) : any(1)}};
        for (const char* key : {"key", "rev", "title", "layout", "created"}) {
            if (pick(2)) {
                members.emplace_back(QString::fromUtf8(key), any(1));
            }
        }
        return WireValue::object(std::move(members));
    }

private:
    // False once in oneIn draws and true otherwise: pick(4) is true three times in four, pick(2)
    // half the time.
    bool pick(int oneIn) { return std::uniform_int_distribution<int>(0, oneIn - 1)(random_) != 0; }
    // Yields 0 to n - 1, so n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    WireValue blocks(int depth) {
        std::vector<WireValue> items;
        // Up to 15 entries, so some lists exceed the 12 blocks a canvas or group keeps.
        const int count = below(16);
        for (int i = 0; i < count; ++i) {
            items.push_back(pick(6) ? block(depth) : any(depth));
        }
        return WireValue::array(std::move(items));
    }

    WireValue block(int depth) {
        // The repeated group makes nesting more frequent, and the last three words are ones the
        // decoder does not know.
        static const QStringList kinds = [] {
            QStringList words{"text",     "cards",   "checklist",  "steps",  "metrics", "chart",   "table",
                              "files",    "agents",  "repository", "costs",  "masters", "bubble",  "mail",
                              "ideas",    "compare", "timeline",   "code",   "html",    "diagram", "preview",
                              "media",    "diff",    "skills",     "health", "git",     "clock",   "project_log",
                              "activity", "group",   "group",      "group",  "Text",    "",        "zzz"};
            return words;
        }();
        std::vector<WireValue::Member> members{
            {"kind", pick(10) ? WireValue::string(kinds[below(int(kinds.size()))]) : any(depth)}};
        const QStringList& keys = CanvasBlock::keys();
        const int count = below(8);
        for (int i = 0; i < count; ++i) {
            // Keys are drawn with repetition, so an object can carry the same key twice.
            const QString& key = keys[below(int(keys.size()))];
            // Going down to depth 14 passes the group limit of eight on purpose, while still
            // ending the recursion.
            if (key == "blocks" && depth < 14) {
                members.emplace_back(key, blocks(depth + 1));
            } else if (key == "url") {
                // Random text would hardly ever form an acceptable address, so both choices are
                // real ones, one local and one https.
                members.emplace_back(key, WireValue::string(pick(2) ? "http://localhost:1" : "https://x.org/a.mp4"));
            } else {
                members.emplace_back(key, any(depth));
            }
        }
        members.emplace_back("placement", any(depth));
        return WireValue::object(std::move(members));
    }

    WireValue any(int depth) {
        // Past depth 3 the array and object cases are out of reach, which guarantees that the
        // recursion ends.
        switch (below(depth > 3 ? 7 : 9)) {
        case 0:
            return WireValue::null();
        case 1:
            return WireValue::boolean(pick(2));
        case 2:
            return WireValue::integer(std::uniform_int_distribution<qint64>(-5000, 5000)(random_));
        case 3:
            return WireValue::floating(std::uniform_real_distribution<double>(-1e18, 1e18)(random_));
        case 4:
        case 5:
            return WireValue::string(text());
        case 6:
            // Once in fifty the string is only combining accents, up to 199999 code units that
            // form a single character.
            return WireValue::string(pick(50) ? "2026-01-31T09:05:07Z" : QString(below(200000), QChar(0x301)));
        case 7: {
            std::vector<WireValue> items;
            for (int i = below(70); i > 0; --i) {
                items.push_back(pick(3) ? WireValue::string(text()) : any(depth + 1));
            }
            return WireValue::array(std::move(items));
        }
        default: {
            std::vector<WireValue::Member> members;
            // These names occur in the records of several kinds, so some of the random objects
            // decode as valid entries.
            for (const char* key : {"title", "text", "label", "value", "time", "path", "click", "wait", "name"}) {
                if (pick(2)) {
                    members.emplace_back(QString::fromUtf8(key), pick(2) ? WireValue::string(text()) : any(depth + 1));
                }
            }
            return WireValue::object(std::move(members));
        }
        }
    }

    QString text() {
        static const QString pieces[] = {
            "a", "é", QString::fromUtf16(u"e\u0301"), QString::fromUtf16(u"\U0001F468\u200D\U0001F469"), "<", "&", " "};
        QString out;
        // One text in forty may run to 24999 pieces, beyond even the 20000 characters a code block
        // keeps.
        const int length = pick(40) ? below(40) : below(25000);
        for (int i = 0; i < length; ++i) {
            // The bound must equal the number of pieces.
            out += pieces[below(7)];
        }
        return out;
    }

    std::mt19937 random_;
};

// Depth is 1 for a block directly on the canvas. A failed ASSERT_LE leaves only this call, so
// sibling blocks are still checked.
void checkBlock(const CanvasBlock& block, int depth) {
    EXPECT_EQ(block, CanvasBlock(block));
    (void)block.kind();
    if (const auto* text = block.as<canvasblocks::Text>()) {
        EXPECT_LE(Graphemes::count(text->text), 2000);
    }
    if (const CanvasGroup* group = block.groupRecord()) {
        ASSERT_LE(depth, CanvasBlock::maxGroupDepth);
        EXPECT_LE(group->blocks.size(), 12u);
        EXPECT_GE(group->columns, 2);
        EXPECT_LE(group->columns, 4);
        for (const CanvasBlock& inner : group->blocks) {
            checkBlock(inner, depth + 1);
        }
    }
}

TEST(CanvasFuzz, SeededRunKeepsEveryInvariant) {
    // The fixed seed makes a failure repeatable, though the standard distributions may give other
    // values with another standard library.
    CanvasGenerator generator(20261217);
    // A fixed time lets two decodes of one value be compared for equality.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    int decoded = 0;
    int runs = 0;
    // Whichever limit comes first ends the run, so slow builds simply do fewer rounds.
    for (; runs < 400 && std::chrono::steady_clock::now() < deadline; ++runs) {
        const WireValue value = generator.canvas();
        const std::optional<CanvasView> canvas = CanvasView::fromValue(value, now);
        if (const platform::Result<QByteArray> bytes = CanonicalJson::write(value)) {
            // This call is given no time, so only acceptance is compared, not content.
            EXPECT_EQ(CanvasView::decode(*bytes).has_value(), canvas.has_value());
        }
        if (!canvas) {
            continue;
        }
        ++decoded;
        ASSERT_LE(canvas->blocks().size(), 12u);
        ASSERT_EQ(canvas->placements().size(), canvas->blocks().size());
        EXPECT_EQ(*canvas, *CanvasView::fromValue(value, now));
        for (const CanvasBlock& block : canvas->blocks()) {
            checkBlock(block, 1);
        }
        for (CanvasLayout layout : CanvasLayout::allCases()) {
            const CanvasRegions regions = canvas->regions(layout);
            // Every layout must place as many blocks as the canvas has, so none is lost or shown
            // twice unnoticed in the total.
            EXPECT_EQ(regions.leading.size() + regions.trailing.size() + regions.below.size(), canvas->blocks().size());
        }
        (void)CanvasLayout::resolve(&*canvas, 500);
    }
    // Keeps the test from passing on refusals alone: 400 runs need more than 100 accepted
    // canvases.
    EXPECT_GT(decoded, runs / 4);
}

TEST(CanvasFuzz, HostileNestingIsRefusedOrBounded) {
    QByteArray deep;
    for (int i = 0; i < 5000; ++i) {
        deep += "[";
    }
    // Five thousand open brackets must end in a refusal, not in exhausted stack.
    EXPECT_FALSE(CanvasView::decode(R"({"id":"c","blocks":)" + deep + "}"));
    QByteArray groups = R"({"kind":"text"})";
    for (int i = 0; i < 60; ++i) {
        groups = R"({"kind":"group","blocks":[)" + groups + "]}";
    }
    // Sixty well-formed groups are accepted, but the decoded tree must stop at the maximum depth,
    // which checkBlock asserts.
    const std::optional<CanvasView> canvas = CanvasView::decode(R"({"id":"c","blocks":[)" + groups + "]}");
    ASSERT_TRUE(canvas);
    checkBlock(canvas->blocks().front(), 1);
}

}  // namespace
