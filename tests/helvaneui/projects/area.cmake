# The project pictures and file tiles are drawn with the foundation's
# offscreen window, by the software renderer and again by the hardware one;
# the drops come in a real window on an X server of the entry's own under
# the walk's window manager (openbox), drawn by OpenGL (Mesa), dragged from
# the tests' file window over X drag and drop.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/OffscreenWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation)
include(${CMAKE_CURRENT_LIST_DIR}/../hardware_renderer.cmake)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../activity/RealWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../activity)
pkg_check_modules(PROJECTS_TEST_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::PROJECTS_TEST_X11)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_DRAG_SOURCE="$<TARGET_FILE:tavro_drag_source>")
add_dependencies(${TEST_TARGET} tavro_drag_source)
set_property(TEST ${TEST_TARGET}_opengl APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-*Window.*")
tavro_test_window_entry(${TEST_TARGET} window "*Window.*" OPENGL THREADED)
