# The views are drawn with the foundation's offscreen window, by the
# software renderer and again by the hardware one.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/OffscreenWindow.cpp)
# The calendar's Tab order is walked with the foundation's focus walk.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/FocusWalk.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation)
include(${CMAKE_CURRENT_LIST_DIR}/../hardware_renderer.cmake)
# The orbs and marks in real windows on the test's own X server under the
# walk's window manager (openbox), drawn by OpenGL through Mesa's software
# driver in the threaded render loop; the pointer is moved through XTest
# and pictures of the screen are read back through xcb.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk)
pkg_check_modules(ACTIVITY_TEST_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::ACTIVITY_TEST_X11)
# The task map's benchmark asks Qt Quick which items wait to be repainted.
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::QuickPrivate)
set_property(TEST ${TEST_TARGET}_opengl APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-OrbWindow.*:CalendarWindow.*:Widths/CalendarHeaderWindow.*:NowWindow.*:NetworkWindow.*:DeckWindow.*:MapWindow.*:PagesWindow.*:HomeViewHeightWindow.*:ProjectViewHeightWindow.*")
tavro_test_window_entry(${TEST_TARGET} window "OrbWindow.*:CalendarWindow.*:Widths/CalendarHeaderWindow.*:NowWindow.*:NetworkWindow.*:DeckWindow.*:MapWindow.*:PagesWindow.*:HomeViewHeightWindow.*:ProjectViewHeightWindow.*" OPENGL THREADED)
# The agenda fixtures, one small file per rule.
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_AGENDA_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/agenda")
