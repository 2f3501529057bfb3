#pragma once

#include <QRegularExpression>
#include <QString>

namespace testsupport {

// Routes every Qt message through the test harness: a warning, critical or
// QML warning fails the running test, unless a test declared it expected.
void installWarningHandler();

// True when a warning arrived outside of any test (the run fails then).
bool warningOutsideTests();

// While alive, warnings matching the pattern are expected and counted
// instead of failing the test.
class ExpectWarning {
public:
    explicit ExpectWarning(const QString& pattern);
    ~ExpectWarning();
    ExpectWarning(const ExpectWarning&) = delete;
    ExpectWarning& operator=(const ExpectWarning&) = delete;

    int seen() const;

private:
    int index_;
};

}  // namespace testsupport
