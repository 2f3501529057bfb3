/*
 * Defines the logging category by whose name logging rules filter messages.
 */
#include "Cuewell/prompter/views/PrompterViewsLogging.h"

Q_LOGGING_CATEGORY(prompterViews, "tavro.prompter")
