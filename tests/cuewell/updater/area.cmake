# The updater's tests make release trees with the real scripts/release and
# openssl, sign them with the test build's own release key or keys they make,
# serve them from a feed on 127.0.0.1, install one with scripts/install into
# the test's home and start the installed program.
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TAVRO_UPDATER_TESTS="${CMAKE_CURRENT_LIST_DIR}"
    TAVRO_TEST_RELEASE_KEY="${TAVRO_TEST_RELEASE_KEY}"
    TAVRO_VERSION="${PROJECT_VERSION}"
    TAVRO_BINARY="$<TARGET_FILE:tavro>")
add_dependencies(${TEST_TARGET} tavro)
# The whole update closes the running program's window on an X display.
pkg_check_modules(UPDATER_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::UPDATER_X11 tavro_fakes Qt6::DBus)
# The tests against the real install run as entries of their own, beside
# the rest; the one that runs the installed program through its update
# gives it an X server and a session bus (with the tray host) of its own.
tavro_test_entry(${TEST_TARGET} install "BadReleases.*")
tavro_test_window_entry(${TEST_TARGET} restart "UpdateEndToEnd.*" ENVIRONMENT TAVRO_OWN_BUS=1)
# The update notch's panel is a real window of the test's own X server.
tavro_test_window_entry(${TEST_TARGET} notch "UpdateNotchController.*:UpdateNotchWindow.*")
# The panel draws through Mesa's software driver, kept loaded until the leak
# check as in the panel's tests.
find_file(TAVRO_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/panel/KeepGlDriver.cpp)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TAVRO_MESA_SWRAST}")
target_link_libraries(${TEST_TARGET} PRIVATE ${CMAKE_DL_LIBS})
# A second X client beside the panel: a window beneath it, and the user's
# clicks through XTest.
pkg_check_modules(UPDATE_NOTCH_X11 REQUIRED IMPORTED_TARGET xcb-shape xcb-xtest)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::UPDATE_NOTCH_X11)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/platform/panelwindow/SecondClient.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/platform/panelwindow)
# The panel's frames under the walk's window manager (openbox).
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk
    ${CMAKE_SOURCE_DIR}/tests/cuewell/onboarding)
