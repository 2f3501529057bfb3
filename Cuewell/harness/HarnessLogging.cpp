/*
 * Defines the logging category that the harness's header declares.
 */
#include "Cuewell/harness/HarnessLogging.h"

Q_LOGGING_CATEGORY(lcHarness, "tavro.harness")
