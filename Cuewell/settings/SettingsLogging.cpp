/*
 * Defines the logging category, under the name that filter rules use.
 */
#include "Cuewell/settings/SettingsLogging.h"

Q_LOGGING_CATEGORY(lcSettings, "tavro.settings")
