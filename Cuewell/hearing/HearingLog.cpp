#include "Cuewell/hearing/HearingLog.h"

Q_LOGGING_CATEGORY(hearingLogCategory, "tavro.hearing", QtInfoMsg)

void hearingLog(const QString& line)
{
    // Under the test runner the product stays silent.
    static const bool underTest = qEnvironmentVariableIsSet("TAVRO_UNDER_TEST");
    if (underTest)
        return;
    qCInfo(hearingLogCategory).noquote() << line;
}
