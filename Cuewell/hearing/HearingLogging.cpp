/*
 * Defines lcHearing, whose category name equals hearingLogCategory's, so one filter rule reaches
 * both.
 */
#include "Cuewell/hearing/HearingLogging.h"

Q_LOGGING_CATEGORY(lcHearing, "tavro.hearing")
