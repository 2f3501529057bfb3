/*
 * Defines the category object that the header's declaration makes usable elsewhere.
 */
#include "HelvaneUI/foundation/FoundationLogging.h"

Q_LOGGING_CATEGORY(lcFoundation, "tavro.ui.foundation")
