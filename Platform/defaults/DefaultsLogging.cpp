/*
 * Gives the category declared in the header its one definition.
 */
#include "Platform/defaults/DefaultsLogging.h"

Q_LOGGING_CATEGORY(lcDefaults, "tavro.defaults")
