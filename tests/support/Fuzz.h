#pragma once

#include <QByteArray>
#include <QList>

#include <functional>
#include <random>

namespace testsupport {

// A bounded, seeded fuzz run: reads "--seed N", "--seconds S" and
// "--iterations N" from the command line, feeds `check` one input after
// another (random bytes, or a mutation of a sound sample) until the time or
// the count runs out, and says how it went. `check` returns false on a
// wrong result; the sanitizers of the test build catch crashes, memory
// faults and undefined behaviour. Returns the program's exit code.
class FuzzRun {
public:
    FuzzRun(int argc, char** argv);

    std::mt19937& random() { return random_; }
    // Up to four edits: changed, inserted, removed or repeated bytes, or a cut.
    QByteArray mutate(QByteArray input);
    // A mutation of a random sample, or now and then random bytes.
    QByteArray next(const QList<QByteArray>& samples);

    int run(const char* name, const std::function<bool(long long input)>& check);

private:
    unsigned seed_ = 1;
    double seconds_ = 3;
    long long iterations_ = 1000000;
    std::mt19937 random_;
};

}  // namespace testsupport
