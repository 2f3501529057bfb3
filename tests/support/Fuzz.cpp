/*
 * Turns a seed into a repeatable stream of inputs and drives a check until a limit is met. The
 * constructor reads the options and then seeds the one generator that next() and mutate() draw
 * from, so the same calls in the same order give the same inputs. run() hands the check only a
 * running number; the check makes its own input.
 */
#include "support/Fuzz.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace testsupport {

FuzzRun::FuzzRun(int argc, char** argv) {
    // Arguments go in pairs of name and value: an unknown name is skipped along with its value,
    // and a last name without one is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--seed") == 0) {
            seed_ = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
        } else if (std::strcmp(argv[i], "--seconds") == 0) {
            seconds_ = std::strtod(argv[i + 1], nullptr);
        } else if (std::strcmp(argv[i], "--iterations") == 0) {
            iterations_ = std::strtoll(argv[i + 1], nullptr, 10);
        }
    }
    random_.seed(seed_);
}

QByteArray FuzzRun::mutate(QByteArray input) {
    static const char interesting[] = {'\0', '"', '\\', '{', '}', '[', ']',    ':',    ',', '\n',
                                       '\r', '-', 'e',  '9', '.', 'u', '\xff', '\xc3', ' '};
    const int edits = 1 + int(random_() % 4);
    for (int e = 0; e < edits; ++e) {
        // Within the input, never at its end, so an insertion lands before an existing byte unless
        // the input is empty.
        const qsizetype at = input.isEmpty() ? 0 : qsizetype(random_() % quint64(input.size()));
        switch (random_() % 5) {
        case 0:
            if (!input.isEmpty()) {
                input[at] = char(random_() & 0xff);
            }
            break;
        case 1:
            input.insert(at, interesting[random_() % sizeof(interesting)]);
            break;
        case 2:
            input.remove(at, 1 + qsizetype(random_() % 8));
            break;
        case 3:
            // Copies 1 to 24 bytes of the input to another place, fewer near its end. The + 1
            // keeps the divisor above zero for an empty input.
            input.insert(at, input.mid(qsizetype(random_() % quint64(input.size() + 1)), 1 + int(random_() % 24)));
            break;
        default:
            input.truncate(at);
            break;
        }
    }
    return input;
}

QByteArray FuzzRun::next(const QList<QByteArray>& samples) {
    if (samples.isEmpty() || random_() % 16 == 0) {
        QByteArray bytes(qsizetype(random_() % 96), '\0');
        for (char& byte : bytes) {
            byte = char(random_() & 0xff);
        }
        return bytes;
    }
    return mutate(samples.at(qsizetype(random_() % quint64(samples.size()))));
}

int FuzzRun::run(const char* name, const std::function<bool(long long input)>& check) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds_);
    long long done = 0;
    // The deadline is looked at between checks, so one long check can run past it.
    for (; done < iterations_ && std::chrono::steady_clock::now() < deadline; ++done) {
        if (!check(done)) {
            std::fprintf(stderr, "%s fuzz: seed %u failed at input %lld\n", name, seed_, done);
            return 1;
        }
    }
    std::printf("%s fuzz: seed %u, %lld inputs, no failure\n", name, seed_, done);
    return 0;
}

}  // namespace testsupport
