# The desktop's facilities against the test run's X server and session bus:
# the pointer (moved as a hand would, through XTest), the active window's
# full-screen state set as a window manager sets it, clicks in the program's
# windows, and a file manager on the bus.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
pkg_check_modules(DESKTOP_TEST_X11 REQUIRED IMPORTED_TARGET xcb xcb-xtest)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::DESKTOP_TEST_X11)
tavro_test_needs_display(${TEST_TARGET})
