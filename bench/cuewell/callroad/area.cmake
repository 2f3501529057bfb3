# The call road drives the real session with its panel window, the view's
# QML modules and the tests' local server that speaks the streaming
# Anthropic API.
target_link_libraries(${BENCH_TARGET} PRIVATE cuewell_uiplugin helvaneuiplugin Qt6::Quick Qt6::Qml Qt6::Widgets)
# The fake server is test code: built here as the tests build it, without
# the strict casts of product code.
set(bench_fake_sse bench_fake_sse)
if(NOT TARGET ${bench_fake_sse})
    add_library(${bench_fake_sse} STATIC ${CMAKE_SOURCE_DIR}/tests/fakes/sse/FakeSSEServer.cpp
        ${CMAKE_SOURCE_DIR}/tests/fakes/sse/FakeSSEServer.h ${CMAKE_SOURCE_DIR}/tests/fakes/sse/ProviderStreams.cpp
        ${CMAKE_SOURCE_DIR}/tests/fakes/sse/ProviderStreams.h)
    target_include_directories(${bench_fake_sse} PUBLIC ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${bench_fake_sse} PUBLIC Qt6::Network)
    set(TAVRO_TEST_CODE ON)
    tavro_strict(${bench_fake_sse})
    unset(TAVRO_TEST_CODE)
endif()
target_link_libraries(${BENCH_TARGET} PRIVATE ${bench_fake_sse})
# The desktop behind the call is painted on the X display's root window.
pkg_check_modules(CALLROAD_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${BENCH_TARGET} PRIVATE PkgConfig::CALLROAD_X11)
