#include "Cuewell/hearing/HearingLog.h"

Q_LOGGING_CATEGORY(hearingLogCategory, "tavro.hearing", QtInfoMsg)

void hearingLog(const QString& line)
{
    qCInfo(hearingLogCategory).noquote() << line;
}
