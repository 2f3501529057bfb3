# The panel window's tests open real windows on the test run's X display and
# act as a second X client beside the program: a window beneath the panel,
# clicks sent with XTest, a pop-up menu and a drag of files (XDND).
pkg_check_modules(PANEL_TEST_X11 REQUIRED IMPORTED_TARGET xcb xcb-shape xcb-xtest)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::PANEL_TEST_X11 Qt6::Quick Qt6::Qml)
tavro_test_needs_display(${TEST_TARGET})
# Mesa's software driver, which the test keeps loaded (see KeepGlDriver.cpp).
find_file(TAVRO_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TAVRO_MESA_SWRAST}")
target_link_libraries(${TEST_TARGET} PRIVATE ${CMAKE_DL_LIBS})
# The panel under the walk's window manager (openbox), on an X server of the
# entry's own.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk)
tavro_test_entry(${TEST_TARGET} desktop "PanelWindowOnADesktop.*")
set_property(TEST ${TEST_TARGET}_desktop APPEND PROPERTY LABELS display)
# The panel under openbox while the monitors of the entry's own X server are
# moved, resized, taken away and added with xrandr.
tavro_test_entry(${TEST_TARGET} screens "PanelWindowAcrossScreens.*")
tavro_test_needs_two_monitors(${TEST_TARGET}_screens)
