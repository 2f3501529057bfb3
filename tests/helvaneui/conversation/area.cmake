# The history page's worker-thread source runs on Qt Concurrent.
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Concurrent)
# The views are drawn with the foundation's offscreen window, by the
# software renderer and again by the hardware one.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/OffscreenWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation)
# The cards' Tab order is walked with the foundation's focus walk.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/FocusWalk.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/../hardware_renderer.cmake)
# The page and the cards in real windows (every test suite whose name ends
# in "Window") on an X server of the entry's own under the
# walk's window manager (openbox), drawn by OpenGL (Mesa) on Qt's render
# thread, with the walk's pictures of the screen and XTest input.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk)
pkg_check_modules(CONVERSATION_TEST_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::CONVERSATION_TEST_X11)
# Files are dragged onto the shell composer from the tests' file window.
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_DRAG_SOURCE="$<TARGET_FILE:tavro_drag_source>")
add_dependencies(${TEST_TARGET} tavro_drag_source)
tavro_test_window_entry(${TEST_TARGET} window "*Window.*" OPENGL THREADED)
set_property(TEST ${TEST_TARGET}_opengl APPEND PROPERTY ENVIRONMENT GTEST_FILTER=-*Window.*)
