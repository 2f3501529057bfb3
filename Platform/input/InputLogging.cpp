#include "Platform/input/InputLogging.h"

Q_LOGGING_CATEGORY(lcInput, "tavro.input")
