/*
 * Holds the single definition of the category that the header declares.
 */
#include "Platform/app/AppLogging.h"

Q_LOGGING_CATEGORY(lcApp, "tavro.app")
