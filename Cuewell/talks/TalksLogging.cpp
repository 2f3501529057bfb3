/*
 * Defines the one lcTalks category that files including the header log to.
 */
#include "Cuewell/talks/TalksLogging.h"

Q_LOGGING_CATEGORY(lcTalks, "tavro.talks")
