#include "Cuewell/works/WorksLogging.h"

Q_LOGGING_CATEGORY(lcWorks, "tavro.works")
