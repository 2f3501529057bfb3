/*
 * Maps a test report to one marked row per check, in report order, and counts the passes along the
 * way for the tally.
 */
#include "TestReportBlockLook.h"

#include "HelvaneUI/foundation/SymbolName.h"

#include <QCoreApplication>

TestReportBlockLook TestReportBlockLook::of(const TestReportData& data) {
    TestReportBlockLook look;
    look.title = data.title;
    qsizetype passed = 0;
    for (const TestReportData::Check& check : data.checks) {
        Check row;
        // passed is an optional bool: this asks whether there is a result at all, and the next
        // branch reads its value. Checks of true, false and none give "1/3 passed", as the total
        // counts them all.
        if (!check.passed) {
            row.symbol = symbolName("minus");
            row.colour = ResultColour::muted;
        } else if (*check.passed) {
            row.symbol = symbolName("checkmark");
            row.colour = ResultColour::success;
            ++passed;
        } else {
            row.symbol = symbolName("xmark");
            row.colour = ResultColour::error;
        }
        row.name = check.name;
        row.note = check.note;
        look.checks.append(std::move(row));
    }
    look.tally = QCoreApplication::translate("ResultBlocks", "%1/%2 passed").arg(passed).arg(data.checks.size());
    return look;
}
