// Mesa unloads its software driver when the last OpenGL context goes, before
// the leak check at exit, which then reports the driver's own process-long
// allocations with no module to name; keeping the driver loaded lets the
// check see them as still reachable.

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

class KeepGlDriver : public ::testing::Environment {
    void SetUp() override { driver_ = dlopen(TAVRO_MESA_SWRAST, RTLD_NOW | RTLD_NODELETE); }
    void* driver_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const keepGlDriver = ::testing::AddGlobalTestEnvironment(new KeepGlDriver);

}  // namespace
