/*
 * Gives the logging category declared in the header its single definition.
 */
#include "Cuewell/ai/AILogging.h"

Q_LOGGING_CATEGORY(lcAI, "tavro.ai")
