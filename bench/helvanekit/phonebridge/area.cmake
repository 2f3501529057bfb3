# The command's output goes through the fake platform server (node) between
# a computer's and a phone's account sessions in this one program. The fake
# server and the event-loop helpers are test code: built here as the tests
# build them, without the strict casts of product code.
find_package(GTest REQUIRED)
set(bench_fake_platform bench_fake_platform)
if(NOT TARGET ${bench_fake_platform})
    add_library(${bench_fake_platform} STATIC ${CMAKE_SOURCE_DIR}/tests/fakes/platform/FakePlatformServer.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/ServerProcess.cpp ${CMAKE_SOURCE_DIR}/tests/support/EventLoop.cpp)
    target_include_directories(${bench_fake_platform} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${bench_fake_platform} PUBLIC Qt6::Network GTest::gtest)
    target_compile_definitions(${bench_fake_platform} PRIVATE
        TAVRO_FAKE_PLATFORM="${CMAKE_SOURCE_DIR}/tests/fakes/platform/server.cjs"
        TAVRO_DOMAIN_LABELS="${CMAKE_SOURCE_DIR}/HelvaneKit/link/DomainLabels.h"
        TAVRO_NODE_MODULES="${CMAKE_SOURCE_DIR}/scripts/npm/node_modules")
    set(TAVRO_TEST_CODE ON)
    tavro_strict(${bench_fake_platform})
    unset(TAVRO_TEST_CODE)
endif()
target_link_libraries(${BENCH_TARGET} PRIVATE ${bench_fake_platform})
