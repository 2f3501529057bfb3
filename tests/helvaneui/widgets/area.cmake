# The widgets are drawn with the foundation's offscreen window, by the
# software renderer and again by the hardware one; the now-playing widget,
# the quick notes widget and the widget board also in real windows on the
# test's own X server under the walk's window manager (openbox), drawn by
# OpenGL through Mesa, with the pointer and the keys played through XTest.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/OffscreenWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation)
include(${CMAKE_CURRENT_LIST_DIR}/../hardware_renderer.cmake)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../activity/RealWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk
    ${CMAKE_CURRENT_LIST_DIR}/../activity)
pkg_check_modules(WIDGETS_TEST_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::WIDGETS_TEST_X11)
set_property(TEST ${TEST_TARGET}_opengl APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-NowPlayingWindow.*:NotesWindow.*:BoardWindow.*:WidgetsWindow.*")
tavro_test_window_entry(${TEST_TARGET} window "NowPlayingWindow.*:NotesWindow.*:BoardWindow.*:WidgetsWindow.*" OPENGL THREADED)
# The battery widget reads UPower as python-dbusmock's template serves it,
# on a bus of the test's own, and power-supply folders of files.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
