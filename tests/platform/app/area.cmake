# The keyed windows are closed from the keyboard in real windows on an X
# display, where the desktop gives them the keyboard.
tavro_test_needs_display(${TEST_TARGET})
# Their pages draw through Mesa's software driver, which the test keeps loaded
# (see KeepGlDriver.cpp).
find_file(TAVRO_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/panel/KeepGlDriver.cpp)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TAVRO_MESA_SWRAST}")
target_link_libraries(${TEST_TARGET} PRIVATE ${CMAKE_DL_LIBS})
# A keyed window under the walk's window manager (openbox), read back by a
# second X client, on an X server of the entry's own.
pkg_check_modules(KEYED_WINDOW_TEST_X11 REQUIRED IMPORTED_TARGET xcb xcb-shape xcb-xtest)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::KEYED_WINDOW_TEST_X11)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp
    ${CMAKE_SOURCE_DIR}/tests/platform/panelwindow/SecondClient.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk
    ${CMAKE_SOURCE_DIR}/tests/platform/panelwindow)
tavro_test_entry(${TEST_TARGET} desktop "KeyedWindowOnADesktop.*")
set_property(TEST ${TEST_TARGET}_desktop APPEND PROPERTY LABELS display)
