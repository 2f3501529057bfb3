// A bounded, seeded fuzz run of the strict wire JSON reader and the records
// read through it. Inputs are random bytes, random well-formed JSON and
// mutations of sound records. For every input:
// - reading never crashes (the sanitizers watch memory and undefined
//   behaviour);
// - whatever reads is written again, and the written text reads back to the
//   same value and writes to the same bytes (the canonical form is a fixed
//   point);
// - a task or event that decodes encodes and decodes to an equal record.
// Usage: helvanekit_contracts_fuzz [--seed N] [--seconds S] [--iterations N]

#include "HelvaneKit/contracts/AgentTask.h"
#include "HelvaneKit/contracts/CanonicalJson.h"
#include "HelvaneKit/contracts/EventEnvelope.h"
#include "HelvaneKit/contracts/HelvaneJSON.h"
#include "HelvaneKit/contracts/JSONValue.h"
#include "HelvaneKit/contracts/WireReader.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

const char* const corpus[] = {
    R"({"id":"t1","project_id":"p1","title":"Write \u00e9","state":"RUNNING","desired_state":"PAUSED","version":7,)"
    R"("profile":"default","acceptance":["x","y"],"dependency_ids":["t0"],"budget_minor":1250,"currency":"EUR",)"
    R"("deadline":"2026-01-01T00:00:00Z"})",
    R"({"event_id":"e1","project_id":"p1","seq":12,"type":"task.started","schema_version":1,"at":"",)"
    R"("actor_id":"a","correlation_id":"c","attempt_id":"x","epoch":3,)"
    R"("payload":{"task_id":"t1","n":-1.5e-3,"ok":true,"list":[null,{"k":"\ud83d\ude00"}],"url":"a\/b"}})",
    R"([1,-0,0.5,1e308,-9223372036854775808,9223372036854775807,18446744073709551616,"\"\\\/\b\f\n\r\t\u0000"])",
};

class Fuzzer {
public:
    explicit Fuzzer(unsigned seed) : random_(seed) {}

    QByteArray next() {
        switch (pick(4)) {
        case 0:
            return randomBytes();
        case 1:
            return randomJson();
        default:
            return mutate(QByteArray(corpus[pick(std::size(corpus))]));
        }
    }

private:
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random_); }

    QByteArray randomBytes() {
        QByteArray bytes(qsizetype(pick(64)), Qt::Uninitialized);
        for (char& byte : bytes) {
            byte = char(pick(256));
        }
        return bytes;
    }

    QByteArray randomText() {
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
                out += "\"k" + QByteArray::number(qulonglong(pick(8))) + "\":" + randomJson(depth + 1);
                out += i > 1 ? "," : "";
            }
            return out + "}";
        }
        }
    }

    QByteArray mutate(QByteArray bytes) {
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
                bytes.remove(at, qsizetype(pick(8)));
                break;
            case 3:
                bytes.insert(at, randomJson());
                break;
            default:
                if (!bytes.isEmpty()) {
                    bytes[at] = "{}[]\",:0-e.\\"[pick(13)];
                }
            }
        }
        return bytes;
    }

    std::mt19937_64 random_;
};

bool fail(const QByteArray& input, const char* what) {
    std::fprintf(stderr, "fuzz: %s for input (hex) %s\n", what, input.toHex().constData());
    return false;
}

template <typename Record>
bool recordRoundTrips(const QByteArray& input, const WireValue& wire) {
    const auto record = Record::fromWire(wire);
    if (!record) {
        return true;
    }
    const auto written = HelvaneJSON::encoder().encode(*record);
    if (!written) {
        return fail(input, "a decoded record did not encode");
    }
    const auto again = HelvaneJSON::decoder().decode<Record>(*written);
    if (!again || !(*again == *record)) {
        return fail(input, "a record did not survive encoding");
    }
    return true;
}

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
    if (!rewritten || *rewritten != *written) {
        return fail(input, "canonical output is not a fixed point");
    }
    const auto json = JSONValue::fromWire(*value);
    if (!json || !CanonicalJson::write(json->toWire())) {
        return fail(input, "a JSON value did not write");
    }
    return recordRoundTrips<AgentTask>(input, *value) && recordRoundTrips<EventEnvelope>(input, *value);
}

}  // namespace

int main(int argc, char** argv) {
    unsigned seed = 1;
    double seconds = 3;
    long long iterations = 2000000;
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
    for (; done < iterations && std::chrono::steady_clock::now() < deadline; ++done) {
        if (!check(fuzzer.next())) {
            std::fprintf(stderr, "fuzz: seed %u failed at input %lld\n", seed, done);
            return 1;
        }
    }
    std::printf("fuzz: seed %u, %lld inputs, no failure\n", seed, done);
    return 0;
}
