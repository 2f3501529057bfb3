# The notch's small building blocks are drawn with the foundation's
# offscreen window, by the software renderer and again by the hardware one.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/OffscreenWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation)
include(${CMAKE_CURRENT_LIST_DIR}/../hardware_renderer.cmake)
# The mode surface and the shell also run in the real notch panel window on
# the test's own X server under openbox, drawn by OpenGL, with clicks
# through XTest.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../activity/RealWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk ${CMAKE_CURRENT_LIST_DIR}/../activity)
pkg_check_modules(SHELL_TEST_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::SHELL_TEST_X11)
set(shell_window_tests "NotchContentWindow.*:PanelMenuWindow.*:NotchShellWindow.*:ShellDockWindow.*:CustomizeWindow.*:ApprovalWindow.*:HomeAnswerWindow.*:RoutePagesWindow.*:ShellControlsWindow.*:ChatPageWindow.*:HomeOrbWindow.*:LightShellWindow.*:HomePageHeightWindow.*")
set_property(TEST ${TEST_TARGET}_opengl APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-${shell_window_tests}")
tavro_test_window_entry(${TEST_TARGET} window "${shell_window_tests}" OPENGL THREADED)
