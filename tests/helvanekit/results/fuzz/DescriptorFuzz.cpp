// A bounded, seeded fuzz run of the presentation descriptor reader followed
// by the validator. Inputs are random descriptor trees near the validator's
// limits (deep chains, wide lists, repeated and empty ids, unknown kinds,
// unsafe references, long and active texts) and byte-level mutations of
// them. For every input:
// - reading never crashes (the sanitizers watch memory and undefined
//   behaviour);
// - a descriptor that reads writes and reads back to an equal descriptor
//   with an equal hash;
// - its validation keeps the promises renderers rely on: a rejected
//   presentation has no blocks and no actions; otherwise no more than 100
//   blocks at no more than 8 levels with unique non-empty ids, every kept
//   reference and action target safe, every text at most 4000 characters
//   plus "…", and every surface draws only top-level blocks within its
//   budget.
// Usage: helvanekit_results_fuzz [--seed N] [--seconds S]

#include "HelvaneKit/contracts/HelvaneJSON.h"
#include "HelvaneKit/results/PresentationValidator.h"
#include "HelvaneKit/text/Graphemes.h"

#include <QSet>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

// Makes the inputs from one random generator, so a seed gives the same sequence again with the
// same build. Each pick moves the generator on, which means that adding, dropping or reordering
// one changes the inputs that follow for a given seed.
class DescriptorSource {
public:
    explicit DescriptorSource(unsigned seed) : random_(seed) {}

    QByteArray next() {
        QByteArray json = descriptor();
        // One input in three is damaged in one to three places. Edits overwrite a byte, so the
        // length is unchanged.
        if (pick(3) == 0) {
            for (size_t edits = 1 + pick(3); edits > 0; --edits) {
                const qsizetype at = qsizetype(pick(size_t(json.size())));
                // The literal has 13 characters and its closing null, so index 13 is still within
                // the array and puts a null byte into the input.
                json[at] = "{}[]\",:0-.\\ax"[pick(14)];
            }
        }
        return json;
    }

private:
    // n must be at least 1: for 0, n - 1 would wrap to the largest size_t.
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    // The array is taken by reference so that N is its real length. A choice listed several times
    // is drawn more often, as "1" is with three of the six versions.
    template <size_t N>
    QByteArray oneOf(const char* const (&choices)[N]) {
        return QByteArray(choices[pick(N)]);
    }

    QByteArray descriptor() {
        static const char* const versions[] = {"1", "1", "1", "2", "1.0", "0"};
        static const char* const revisions[] = {"3", "3", "3", "4", "3.5"};
        QByteArray out = R"({"schema_version":)" + oneOf(versions) + R"(,"result_id":"r-0001","revision":)" +
                         oneOf(revisions) + R"(,"layout":"report","blocks":[)";
        // Now and then enough blocks to pass the 100-block limit.
        int budget = pick(6) == 0 ? 130 : 30;
        for (size_t i = pick(5); i > 0 && budget > 0; --i) {
            out += block(1, budget) + (i > 1 ? "," : "");
        }
        out += R"(],"actions":[)";
        for (size_t i = pick(4); i > 0; --i) {
            static const char* const kinds[] = {"open_result", "pin", "OPEN_RESULT", "share", "refresh_view"};
            out += R"({"kind":")" + oneOf(kinds) + R"(","target_ref":")" + reference() + R"("})" + (i > 1 ? "," : "");
        }
        return out + "]}";
    }

    QByteArray reference() {
        static const char* const refs[] = {"dataset:sales", "facts:m",     "facts:status",  "dataset:empty",
                                           "dataset:../x",  "dataset:a/b", "Dataset:sales", "view:JavaScript",
                                           "facts:nothing", "result:%2F",  "dataset:series"};
        return pick(12) == 0 ? "dataset:" + QByteArray(qsizetype(190 + pick(20)), 'r') : oneOf(refs);
    }

    QByteArray block(int level, int& budget) {
        static const char* const kinds[] = {"headline", "metric",     "status",    "table",   "chart",  "stack",
                                            "row",      "disclosure", "narrative", "gallery", "Metric", "metric_group"};
        // The doubled backslashes reach the JSON as escapes that the reader has to decode: an
        // accented letter with a further combining mark, and a surrogate pair that makes up one
        // character.
        static const char* const texts[] = {"a", "<IMG src=x>", "<script>", "a>b", "\\u00e9\\u0301", "\\ud83d\\ude00",
                                            ""};
        static const char* const variants[] = {"warning", "blocker", "failed", "info"};
        // Counted before the children are built, so nested calls see what is left and the whole
        // tree shares one budget.
        --budget;
        QByteArray out = R"({"kind":")" + oneOf(kinds) + R"(","id":")";
        // One id in eight is empty; the rest come from 150 numbers, so larger trees are likely to
        // repeat some.
        out += pick(8) == 0 ? QByteArray() : QByteArray::number(qulonglong(pick(150)));
        out += '"';
        if (pick(2) == 0) {
            out += R"(,"data_ref":")" + reference() + '"';
        }
        if (pick(3) == 0) {
            out += R"(,"variant":")" + oneOf(variants) + '"';
        }
        if (pick(2) == 0) {
            // Now and then a text close to the 4000-character cut.
            QByteArray text = pick(10) == 0 ? QByteArray(qsizetype(3995 + pick(10)), 'x') : QByteArray();
            for (size_t i = pick(3); i > 0; --i) {
                text += oneOf(texts);
            }
            out += R"(,"text":")" + text + '"';
        }
        // Nesting stops at level 11, three past the validator's limit of 8, so trees can break
        // that limit but cannot grow without end.
        if (level < 11 && budget > 0 && pick(3) != 0) {
            // Only a starting budget of 130 can leave more than 60, so wide lists of 40 to 69
            // children arise just in those trees; otherwise a block asks for 0 to 3.
            const size_t children = budget > 60 && pick(4) == 0 ? 40 + pick(30) : pick(4);
            out += R"(,"children":[)";
            for (size_t i = 0; i < children && budget > 0; ++i) {
                out += (i > 0 ? "," : "") + block(level + 1, budget);
            }
            out += "]";
        } else if (pick(6) == 0) {
            out += R"(,"children":null)";
        }
        return out + "}";
    }

    std::mt19937_64 random_;
};

ResultRecord theRecord() {
    return ResultRecord(QStringLiteral("r-0001"), 3, std::nullopt, std::nullopt, QStringLiteral("report"),
                        ResultState::ready, ResultVerification::verified, ResultAvailability(), std::nullopt,
                        QStringLiteral("2026-11-27T09:00:00Z"), QStringLiteral("2026-11-27T09:00:00Z"), {});
}

QMap<QString, ResultData> payloads() {
    // The map below holds three of the references that the source draws. Others, such as
    // "dataset:sales" and "facts:nothing", have no payload, so the validator also meets references
    // it cannot resolve.
    const TableData empty(QStringLiteral("T"), {}, {}, std::nullopt, QStringLiteral("s"));
    return {
        {QStringLiteral("facts:m"), {MetricData(QStringLiteral("l"), QStringLiteral("1"), {}, QStringLiteral("s"))}},
        {QStringLiteral("facts:status"), {StatusData(QStringLiteral("Late"), QStringLiteral("d"))}},
        {QStringLiteral("dataset:empty"), {empty}},
    };
}

// How many inputs read as descriptors, and how many of those were drawn.
struct Tally {
    long long read = 0;
    long long drawn = 0;
};

// Serves one input only, because visited_ and ids_ gather over the whole walk and are not reset.
// It keeps a reference to the input, which must outlive it, as the local variable in main does.
class Checker {
public:
    explicit Checker(const QByteArray& input) : input_(input) {}

    bool check(Tally& tally) {
        const auto descriptor = HelvaneJSON::decoder().decode<PresentationDescriptor>(input_);
        // Input that does not read is an expected outcome and not a failure; it is merely left out
        // of the tally.
        if (!descriptor) {
            return true;
        }
        ++tally.read;
        const auto written = HelvaneJSON::encoder().encode(*descriptor);
        if (!written) {
            return fail("a descriptor that read did not write");
        }
        const auto again = HelvaneJSON::decoder().decode<PresentationDescriptor>(*written);
        if (!again || !(*again == *descriptor) || qHash(*again) != qHash(*descriptor)) {
            return fail("a descriptor did not survive writing");
        }
        const ValidatedPresentation result = PresentationValidator::validate(*descriptor, theRecord(), payloads());
        if (result.rejected) {
            return (result.blocks.empty() && result.actions.isEmpty() && !result.issues.isEmpty()) ||
                   fail("a rejected presentation kept blocks or actions, or gave no issue");
        }
        ++tally.drawn;
        for (const ActionKindRef& action : result.actions) {
            if (!PresentationValidator::isSafeRef(action.targetRef)) {
                return fail("an unsafe action target was kept");
            }
        }
        for (const auto& block : result.blocks) {
            if (!sound(block, 1)) {
                return false;
            }
        }
        // By now visited_ has counted blocks at every level, so the limit applies to the tree and
        // not only to the top-level list.
        if (visited_ > PresentationValidator::maxNodes) {
            return fail("more than 100 blocks were kept");
        }
        return surfacesAreSound(result);
    }

private:
    // Walks the tree depth first, with the top level as 1, and stops at the first broken promise.
    // The whole walk shares ids_, so an id repeated in another branch is caught too.
    bool sound(const ValidatedPresentation::Block& block, int depth) {
        ++visited_;
        if (depth > PresentationValidator::maxDepth) {
            return fail("a block deeper than 8 levels was kept");
        }
        if (block.id().isEmpty() || ids_.contains(block.id())) {
            return fail("an empty or repeated id was kept");
        }
        ids_.insert(block.id());
        if (block.block.dataRef && !PresentationValidator::isSafeRef(*block.block.dataRef)) {
            return fail("an unsafe reference was kept");
        }
        if (const auto& text = block.block.text) {
            const qsizetype length = Graphemes::count(*text);
            // The length counts characters as a reader sees them, not code units. 4000 passes,
            // 4001 passes only if the text ends in "…", and 4002 fails whatever its end.
            if (length > PresentationValidator::maxTextLength + 1 ||
                (length == PresentationValidator::maxTextLength + 1 && !text->endsWith(u'…'))) {
                return fail("a text longer than 4000 characters was kept");
            }
        }
        for (const auto& child : block.children) {
            if (!sound(child, depth + 1)) {
                return false;
            }
        }
        return true;
    }

    bool surfacesAreSound(const ValidatedPresentation& result) {
        for (RenderSurface surface : RenderSurface::allCases()) {
            const auto drawn = result.blocksFor(surface);
            qint64 ordinary = 0;
            for (const auto& block : drawn) {
                // Comparing ids is enough, since sound() has already shown that no two kept blocks
                // share one.
                const bool found = std::any_of(result.blocks.begin(), result.blocks.end(),
                                               [&block](const auto& top) { return top.id() == block.id(); });
                if (!found) {
                    return fail("a surface drew a block that is not top-level");
                }
                // Headlines and status blocks with a variant other than "info" do not count
                // against the budget, but a status block without a variant does. Two headlines,
                // one "failed" status and one table make ordinary 1.
                const bool lead = block.status.isSupported(BlockKind::headline);
                const bool alert = block.status.isSupported(BlockKind::status) && block.block.variant &&
                                   *block.block.variant != u"info";
                ordinary += lead || alert ? 0 : 1;
            }
            if (ordinary > surface.blockBudget()) {
                return fail("a surface drew more ordinary blocks than its budget");
            }
        }
        return true;
    }

    bool fail(const char* what) const {
        std::fprintf(stderr, "fuzz: %s for input %s\n", what, input_.left(2000).constData());
        return false;
    }

    const QByteArray& input_;
    int visited_ = 0;
    QSet<QString> ids_;
};

}  // namespace

int main(int argc, char** argv) {
    unsigned seed = 1;
    double seconds = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seed") == 0) {
            seed = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
        } else if (std::strcmp(argv[i], "--seconds") == 0) {
            seconds = std::strtod(argv[i + 1], nullptr);
        }
    }
    DescriptorSource source(seed);
    // The steady clock keeps the run length independent of changes to the system time. The
    // deadline is looked at between inputs, so the last one may end a little after it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long long done = 0;
    Tally tally;
    for (; std::chrono::steady_clock::now() < deadline; ++done) {
        const QByteArray input = source.next();
        if (!Checker(input).check(tally)) {
            // Input numbers start at 0. To meet the same input again, run this seed long enough to
            // reach it; the duration has no effect on what is generated.
            std::fprintf(stderr, "fuzz: seed %u failed at input %lld\n", seed, done);
            return 1;
        }
    }
    // The counts show how far the inputs got: a run in which nothing was read would also end
    // without failure.
    std::printf("fuzz: seed %u, %lld inputs (%lld read, %lld drawn), no failure\n", seed, done, tally.read,
                tally.drawn);
    return 0;
}
