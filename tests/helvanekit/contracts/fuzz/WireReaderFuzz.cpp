// A bounded, seeded fuzz run of the strict wire JSON reader and the records
// read through it. Inputs are random bytes, random well-formed JSON and
// mutations of sound records. For every input:
// - reading never crashes (the sanitizers watch memory and undefined
//   behaviour);
// - whatever reads is written again, and the written text reads back to the
//   same value and writes to the same bytes (the canonical form is a fixed
//   point);
// - every record that decodes encodes and decodes to an equal record with an
//   equal hash, and its content rules run without harm;
// - a widget tree that decodes passes the safety check with a sound answer:
//   a valid view comes back unchanged; a fallback has issues, at most 21
//   lines of at most 200 characters, and no "<" left in its text.
// Usage: helvanekit_contracts_fuzz [--seed N] [--seconds S] [--iterations N]

#include "HelvaneKit/contracts/AgentTask.h"
#include "HelvaneKit/contracts/CanonicalJson.h"
#include "HelvaneKit/contracts/CapabilityRequest.h"
#include "HelvaneKit/contracts/Checkpoint.h"
#include "HelvaneKit/contracts/EventEnvelope.h"
#include "HelvaneKit/contracts/HelvaneJSON.h"
#include "HelvaneKit/contracts/HostingPolicy.h"
#include "HelvaneKit/contracts/JSONValue.h"
#include "HelvaneKit/contracts/Purchase.h"
#include "HelvaneKit/contracts/RemoteInput.h"
#include "HelvaneKit/contracts/Schedule.h"
#include "HelvaneKit/contracts/ShareProposal.h"
#include "HelvaneKit/contracts/WidgetValidator.h"
#include "HelvaneKit/contracts/WidgetView.h"
#include "HelvaneKit/contracts/WireReader.h"
#include "HelvaneKit/text/Graphemes.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

// Each entry is one well-formed JSON text, split over adjacent literals that the compiler joins,
// so only a comma separates entries. Every record type checked below has an entry, which lets a
// small mutation stay close to something that decodes. The array entry carries numbers at and past
// the 64-bit edges and the short escapes.
const char* const corpus[] = {
    R"({"id":"t1","project_id":"p1","title":"Write \u00e9","state":"RUNNING","desired_state":"PAUSED","version":7,)"
    R"("profile":"default","acceptance":["x","y"],"dependency_ids":["t0"],"budget_minor":1250,"currency":"EUR",)"
    R"("deadline":"2026-01-01T00:00:00Z"})",
    R"({"event_id":"e1","project_id":"p1","seq":12,"type":"task.started","schema_version":1,"at":"",)"
    R"("actor_id":"a","correlation_id":"c","attempt_id":"x","epoch":3,)"
    R"("payload":{"task_id":"t1","n":-1.5e-3,"ok":true,"list":[null,{"k":"\ud83d\ude00"}],"url":"a\/b"}})",
    R"([1,-0,0.5,1e308,-9223372036854775808,9223372036854775807,18446744073709551616,"\"\\\/\b\f\n\r\t\u0000"])",
    R"({"id":"s1","project_id":"p1","enabled":true,"revision":3,"timezone":"UTC","trigger":{"kind":"cron",)"
    R"("expression":"0 9 * * 1"},"overlap":"queue","missed":"catch_up_bounded","max_parallel":1,"max_retries":2,)"
    R"("grant_ids":["g"],"budget_minor":0,"currency":"EUR","deadline":"x"})",
    R"({"id":"c1","task_id":"t1","attempt_id":"a1","epoch":2,"created_at":"","base_sha":"a","branch":"b",)"
    R"("commit_sha":"c","artifact_ids":[],"completed_steps":["r"],"remaining_steps":[],"next_action":"w",)"
    R"("decision_ids":["d"],"test_evidence_ids":null,"portable":false})",
    R"({"id":"u1","project_id":"p1","merchant_origin":"m","purpose":"p","amount_minor":-5,"currency":"EUR",)"
    R"("recurring":false,"terms_ref":"t","quote_expires":"q","payment_alias":null,"authority_ref":"a",)"
    R"("idempotency_key":"k","state":"AUTH_REQUIRED"})",
    R"({"project_id":"p","mode":"customer_hub","authority_id":"h","authority_epoch":1,"connect_enabled":true,)"
    R"("allowed_routes":["customer_relay","connect_encrypted_mailbox"],"artifact_storage":"customer_object_store",)"
    R"("customer_store_ref":"b","execution_owners":["customer_cloud"],"authority_owner":"customer_hub"})",
    R"({"lease_id":"l","surface_id":"s","geometry_revision":1,"frame_seq":2,"seq":3,"action":"pointer_move",)"
    R"("x":0.5,"y":1,"key":"\ud83d\ude00"})",
    R"({"id":"r","source_project_id":"a","destination_project_id":"b","capability_id":"c","grant_id":"g",)"
    R"("title":"t","query":"q","data_class":"project-approved","budget_minor":0,"currency":"EUR","deadline":"",)"
    R"("hop_count":1,"output_kind":"structured_result"})",
    R"({"id":"sp","connection_id":"c","destination_project_id":"d","mode":"result_only","version":1,)"
    R"("actions":["a"],"data_classes":[],"max_spend_minor":5,"currency":"USD","expires_at":"e"})",
    R"({"schema_version":1,"id":"w","project_id":"p","root":{"kind":"stack","id":"r","children":[)"
    R"({"kind":"text","id":"a","title":"<b>x</b>","text":"onerror=","children":[]},)"
    R"({"kind":"Text","id":"a","data_ref":"d","action_ref":"g","children":[{"kind":"row","id":""}]}]}})",
};

// Turns a seed into a stream of inputs. Every choice draws from the one generator, so the order of
// draws decides the input, and adding a draw anywhere can change all later inputs for the same
// seed.
class Fuzzer {
public:
    explicit Fuzzer(unsigned seed) : random_(seed) {}

    QByteArray next() {
        // Random bytes, random JSON and widget trees get one fifth each; 3 and 4 both land in
        // default, which gives mutations two fifths.
        switch (pick(5)) {
        case 0:
            return randomBytes();
        case 1:
            return randomJson();
        case 2:
            return widgetView();
        default:
            return mutate(QByteArray(corpus[pick(std::size(corpus))]));
        }
    }

private:
    // The upper bound is inclusive, hence n - 1. Callers must not pass 0: the subtraction would
    // wrap to the largest size_t.
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    QByteArray randomBytes() {
        // Lengths run from 0 to 63. The buffer starts uninitialised, so the loop has to write
        // every byte.
        QByteArray bytes(qsizetype(pick(64)), Qt::Uninitialized);
        for (char& byte : bytes) {
            byte = char(pick(256));
        }
        return bytes;
    }

    QByteArray randomText() {
        // Pieces are JSON source, not decoded text: "\\n" puts a backslash and an n into the
        // input. Each is complete in itself, with surrogate pairs and multi-byte characters kept
        // whole, so any sequence of them is a well-formed string.
        static const char* const pieces[] = {
            "a",       "Z", "/", "\\\"", "\\\\", "\\n", "\\u00e9", "\\ud83d\\ude00", "\xC3\xA9", "\xF0\x9F\x98\x80",
            "\\u0000", " ", "_", "."};
        QByteArray text = "\"";
        for (size_t i = pick(6); i > 0; --i) {
            text += pieces[pick(std::size(pieces))];
        }
        return text + '"';
    }

    QByteArray randomJson(int depth = 0) {
        // From depth 7 on, only the five scalar cases can come up, which ends the recursion with
        // at most seven nested lists or objects.
        switch (pick(depth > 6 ? 5 : 7)) {
        case 0:
            return "null";
        case 1:
            return pick(2) ? "true" : "false";
        case 2: {
            static const char* const numbers[] = {
                "0", "-0", "1", "-17", "3.0", "2.5", "9e15", "1e-7", "123456789012345678901", "-1E+2"};
            return numbers[pick(std::size(numbers))];
        }
        case 3:
        case 4:
            return randomText();
        case 5: {
            QByteArray out = "[";
            for (size_t i = pick(4); i > 0; --i) {
                out += randomJson(depth + 1);
                out += i > 1 ? "," : "";
            }
            return out + "]";
        }
        default: {
            QByteArray out = "{";
            for (size_t i = pick(4); i > 0; --i) {
                // With only eight possible keys, an object can repeat one; the reader refuses such
                // input, so that check is reached too.
                out += "\"k" + QByteArray::number(qulonglong(pick(8))) + "\":" + randomJson(depth + 1);
                out += i > 1 ? "," : "";
            }
            return out + "}";
        }
        }
    }

    // A widget tree near the safety check's limits: deep chains, wide
    // lists, repeated and empty ids, unknown kinds, long and active texts.
    QByteArray widgetView() {
        QByteArray out = R"({"schema_version":)";
        out += pick(8) == 0 ? "2" : "1";
        out += R"(,"id":"w","project_id":"p","root":)";
        // Now and then a tree big enough to pass the 400-node limit.
        int budget = pick(8) == 0 ? 420 : 40;
        out += widgetNode(1, budget);
        return out + "}";
    }

    // The budget is passed by reference, one count for the whole tree. Each node takes one before
    // its children are written, so early branches can use it up, and the tree never has more nodes
    // than the 40 or 420 it started with.
    QByteArray widgetNode(int level, int& budget) {
        static const char* const kinds[] = {"stack", "row", "list", "text", "metric", "tree", "Text", "chart", "form"};
        // Entries go between quotes unescaped, so none may contain a quote or a backslash. The
        // accented one is a single character of two code points, for limits that count characters.
        static const char* const texts[] = {"a", "<script>", "JavaScript:x", "a<b", "onerror =", "\u00e9\u0301", ""};
        --budget;
        QByteArray out = R"({"kind":")" + QByteArray(kinds[pick(std::size(kinds))]) + R"(","id":")";
        // One id in six is empty and the rest come from 0 to 39, so larger trees repeat ids.
        out += pick(6) == 0 ? QByteArray() : QByteArray::number(qulonglong(pick(40)));
        out += '"';
        for (const char* key : {"title", "text"}) {
            if (pick(2) == 0) {
                continue;
            }
            // Now and then a title close to its 160-character limit.
            QByteArray text = pick(8) == 0 ? QByteArray(qsizetype(155 + pick(10)), 'x') : QByteArray();
            // Up to two pieces follow the run of 155 to 164 letters, if there is one, which puts
            // the field on either side of 160.
            for (size_t i = pick(3); i > 0; --i) {
                text += texts[pick(std::size(texts))];
            }
            out += R"(,")" + QByteArray(key) + R"(":")" + text + '"';
        }
        // Level 12 is the deepest, four past the validator's limit of 8. A third of the nodes that
        // could have children get no list, while a drawn count of 0 gives an empty one.
        if (level < 12 && budget > 0 && pick(3) != 0) {
            // Wide lists aim at 45 to 54 children, around the limit of 50. They need more than 60
            // left, so they occur only in trees that started at 420.
            size_t children = budget > 60 && pick(6) == 0 ? 45 + pick(10) : pick(4);
            out += R"(,"children":[)";
            // Tested again before each child, as earlier siblings may have spent the budget on
            // their own subtrees.
            for (size_t i = 0; i < children && budget > 0; ++i) {
                out += (i > 0 ? "," : "") + widgetNode(level + 1, budget);
            }
            out += "]";
        }
        return out + "}";
    }

    QByteArray mutate(QByteArray bytes) {
        // One to four edits. The bytes may shrink to nothing on the way, so overwriting is
        // guarded; inserting still works at position 0.
        for (size_t edits = 1 + pick(4); edits > 0; --edits) {
            const qsizetype at = bytes.isEmpty() ? 0 : qsizetype(pick(size_t(bytes.size())));
            switch (pick(5)) {
            case 0:
                if (!bytes.isEmpty()) {
                    bytes[at] = char(pick(256));
                }
                break;
            case 1:
                bytes.insert(at, char(pick(256)));
                break;
            case 2:
                // Takes out 0 to 7 bytes; near the end, remove() stops at the last byte.
                bytes.remove(at, qsizetype(pick(8)));
                break;
            case 3:
                bytes.insert(at, randomJson());
                break;
            default:
                if (!bytes.isEmpty()) {
                    // The literal has 12 characters, so index 12 gives its terminating zero byte.
                    bytes[at] = "{}[]\",:0-e.\\"[pick(13)];
                }
            }
        }
        return bytes;
    }

    std::mt19937_64 random_;
};

// Returns false in every case, so a caller can report and fail in one expression. Hex keeps zero
// and unprintable bytes visible in the log.
bool fail(const QByteArray& input, const char* what) {
    std::fprintf(stderr, "fuzz: %s for input (hex) %s\n", what, input.toHex().constData());
    return false;
}

// A value that is no such record passes, since every readable input is offered to all record
// types. One that decodes goes through JSON text and back, so encoder and decoder both take part.
template <typename Record>
bool recordRoundTrips(const QByteArray& input, const WireValue& wire) {
    const auto record = Record::fromWire(wire);
    if (!record) {
        return true;
    }
    // The requires test drops the call for a record type without validate(), where it would not
    // compile.
    if constexpr (requires { record->validate(); }) {
        (void)record->validate();
    }
    const auto written = HelvaneJSON::encoder().encode(*record);
    if (!written) {
        return fail(input, "a decoded record did not encode");
    }
    const auto again = HelvaneJSON::decoder().decode<Record>(*written);
    // Equal records must also hash alike, so a matching comparison alone is not enough.
    if (!again || !(*again == *record) || qHash(*again) != qHash(*record)) {
        return fail(input, "a record did not survive encoding");
    }
    return true;
}

bool widgetTreeIsJudgedSoundly(const QByteArray& input, const WireValue& wire) {
    const auto view = WidgetView::fromWire(wire);
    if (!view) {
        return true;
    }
    const WidgetValidator::Result result = WidgetValidator::validate(*view);
    if (result.isValid()) {
        return result.view() == *view || fail(input, "a valid view came back changed");
    }
    // An empty text fails too: where a tree holds nothing readable, the validator owes its fixed
    // sentence.
    if (result.issues().isEmpty() || result.text().isEmpty() || result.text().contains(u'<')) {
        return fail(input, "a fallback without issues or with a raw \"<\"");
    }
    const QStringList lines = result.text().split(u'\n');
    // Twenty lines, plus one when the node that supplies the twentieth has a text as well.
    if (lines.size() > 21) {
        return fail(input, "a fallback of more than 21 lines");
    }
    for (const QString& line : lines) {
        // size() would count UTF-16 units and flag a permitted line of 200 accented characters or
        // emoji.
        if (Graphemes::count(line) > 200) {
            return fail(input, "a fallback line of more than 200 characters");
        }
    }
    const auto& issues = result.issues();
    // Leaves out the last issue, the one place where the node count may stand; a list with a
    // single issue skips the loop.
    for (qsizetype i = 0; i + 1 < issues.size(); ++i) {
        if (issues[i].kind == WidgetValidator::Issue::Kind::tooManyNodes) {
            return fail(input, "the node count was not the last issue");
        }
    }
    return true;
}

// Input that the reader refuses passes as long as the error has the reader's prefix. Input it
// accepts goes through the fixed-point test first, and then the same wire value is offered to each
// record type.
bool check(const QByteArray& input) {
    const auto value = WireReader::read(input);
    if (!value) {
        return value.error().message.startsWith(QStringLiteral("JSON: ")) || fail(input, "unreadable error");
    }
    const auto written = CanonicalJson::write(*value);
    if (!written) {
        return fail(input, "a value that read did not write");
    }
    const auto reread = WireReader::read(*written);
    if (!reread) {
        return fail(input, "canonical output did not read back");
    }
    const auto rewritten = CanonicalJson::write(*reread);
    // The first write may differ from the input, in key order or number form, but the second has
    // to give the same bytes.
    if (!rewritten || *rewritten != *written) {
        return fail(input, "canonical output is not a fixed point");
    }
    const auto json = JSONValue::fromWire(*value);
    if (!json || !CanonicalJson::write(json->toWire())) {
        return fail(input, "a JSON value did not write");
    }
    // The chain stops at the first failure, so one input prints one message.
    return recordRoundTrips<AgentTask>(input, *value) && recordRoundTrips<EventEnvelope>(input, *value) &&
           recordRoundTrips<Schedule>(input, *value) && recordRoundTrips<Checkpoint>(input, *value) &&
           recordRoundTrips<Purchase>(input, *value) && recordRoundTrips<HostingPolicy>(input, *value) &&
           recordRoundTrips<RemoteInput>(input, *value) && recordRoundTrips<WidgetView>(input, *value) &&
           recordRoundTrips<CapabilityRequest>(input, *value) && recordRoundTrips<ShareProposal>(input, *value) &&
           widgetTreeIsJudgedSoundly(input, *value);
}

}  // namespace

int main(int argc, char** argv) {
    // With a fixed default seed, plain runs of one build repeat the same inputs and differ only in
    // how many fit in the time.
    unsigned seed = 1;
    double seconds = 3;
    long long iterations = 2000000;
    // Options come in pairs; an unknown name is skipped with its value, and a last argument
    // without a value is ignored. Text that is not a number reads as 0, and with 0 iterations the
    // run ends at once without a failure.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seed") == 0) {
            seed = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
        } else if (std::strcmp(argv[i], "--seconds") == 0) {
            seconds = std::strtod(argv[i + 1], nullptr);
        } else if (std::strcmp(argv[i], "--iterations") == 0) {
            iterations = std::strtoll(argv[i + 1], nullptr, 10);
        }
    }
    Fuzzer fuzzer(seed);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long long done = 0;
    // Time is checked between inputs, so one that takes long can overrun the deadline.
    for (; done < iterations && std::chrono::steady_clock::now() < deadline; ++done) {
        if (!check(fuzzer.next())) {
            // Inputs count from zero. Running the same build again with this seed, and enough time
            // and iterations, reaches the same input.
            std::fprintf(stderr, "fuzz: seed %u failed at input %lld\n", seed, done);
            return 1;
        }
    }
    std::printf("fuzz: seed %u, %lld inputs, no failure\n", seed, done);
    return 0;
}
