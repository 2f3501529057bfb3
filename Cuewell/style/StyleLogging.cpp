/*
 * Defines the logging category declared in the header, under its filter name.
 */
#include "Cuewell/style/StyleLogging.h"

Q_LOGGING_CATEGORY(lcStyle, "tavro.style")
