/*
 * Gives the category declared in the header its one definition.
 */
#include "Cuewell/shell/ShellLogging.h"

Q_LOGGING_CATEGORY(lcShell, "tavro.shell")
