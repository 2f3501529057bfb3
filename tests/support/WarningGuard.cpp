/*
 * Sorts Qt messages by type and by what tests expect. Debug and info are only printed; an expected
 * warning is counted and dropped; another one is printed and fails the running test or, outside a
 * test, sets a flag. ExpectWarning objects keep their patterns in a shared list, which the handler
 * searches under a mutex.
 */
#include "support/WarningGuard.h"

#include <QMutex>
#include <QMutexLocker>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace testsupport {
namespace {

struct Expectation {
    QRegularExpression pattern;
    int seen = 0;
    bool active = true;
};

QMutex expectationsMutex;
std::vector<Expectation>& expectations() {
    static std::vector<Expectation> list;
    return list;
}
bool strayWarning = false;

// The first active match in order of creation takes the message, so with two overlapping guards
// only the older one's count rises.
bool consumeExpected(const QString& message) {
    QMutexLocker lock(&expectationsMutex);
    for (auto& expectation : expectations()) {
        if (expectation.active && expectation.pattern.match(message).hasMatch()) {
            ++expectation.seen;
            return true;
        }
    }
    return false;
}

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QByteArray text = message.toLocal8Bit();
    if (type == QtDebugMsg || type == QtInfoMsg) {
        std::fprintf(stderr, "%s\n", text.constData());
        return;
    }
    if (consumeExpected(message)) {
        return;
    }
    const char* category = context.category ? context.category : "default";
    std::fprintf(stderr, "Qt warning [%s]: %s\n", category, text.constData());
    if (type == QtFatalMsg) {
        std::abort();
    }
    if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
        ADD_FAILURE() << "Qt warning [" << category << "]: " << text.constData();
    } else {
        strayWarning = true;
    }
}

}  // namespace

void installWarningHandler() {
    qInstallMessageHandler(handleMessage);
}

bool warningOutsideTests() {
    return strayWarning;
}

ExpectWarning::ExpectWarning(const QString& pattern) {
    QMutexLocker lock(&expectationsMutex);
    index_ = static_cast<int>(expectations().size());
    expectations().push_back(Expectation{QRegularExpression(pattern)});
}

ExpectWarning::~ExpectWarning() {
    QMutexLocker lock(&expectationsMutex);
    expectations()[index_].active = false;
    // Entries are removed only from the tail, so the indexes other guards hold stay valid. With
    // guards 0 and 1, ending 0 first just marks it inactive; ending 1 then pops both.
    while (!expectations().empty() && !expectations().back().active) {
        expectations().pop_back();
    }
}

int ExpectWarning::seen() const {
    QMutexLocker lock(&expectationsMutex);
    return expectations()[index_].seen;
}

}  // namespace testsupport
