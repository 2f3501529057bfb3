// Compiled into the test programs that show live web views: before the
// application object exists, starts the web engine for the entries that
// ask for it (TAVRO_WEB_ENGINE). A program that links the engine creates an
// OpenGL context as its application starts, whatever the entry; Mesa's
// driver is kept loaded from then on, so that what it allocated is still
// known to the leak checker at the end.

#include "Platform/webengine/WebEngineStart.h"

#include <QtGlobal>

#include <dlfcn.h>

namespace {

const bool webEngineStarted = [] {
    dlopen(TAVRO_MESA_SWRAST, RTLD_NOW | RTLD_NODELETE);
    if (qEnvironmentVariableIsSet("TAVRO_WEB_ENGINE")) {
        platform::WebEngineStart::initialize();
        return true;
    }
    return false;
}();

}  // namespace
