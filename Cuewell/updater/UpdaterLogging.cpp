/*
 * Defines the logging category that the header declares, once per program.
 */
#include "Cuewell/updater/UpdaterLogging.h"

Q_LOGGING_CATEGORY(lcUpdater, "tavro.updater")
