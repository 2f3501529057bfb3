/*
 * Holds the single definition behind the category the header declares.
 */
#include "Cuewell/prompter/PrompterLogging.h"

Q_LOGGING_CATEGORY(lcPrompter, "tavro.prompter")
