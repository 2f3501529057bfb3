# The cards are drawn with the foundation's offscreen window, by the
# software renderer and again by the hardware one; the secret card also in
# a real window on the test's own X server under the walk's window manager
# (openbox), drawn by OpenGL through Mesa, with clicks and typing through
# XTest.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/OffscreenWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation)
# The secret card's Tab order is walked with the foundation's focus walk.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/FocusWalk.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/../hardware_renderer.cmake)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk)
pkg_check_modules(BUBBLES_TEST_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::BUBBLES_TEST_X11)
# The tray's drops come from the tests' file window over X drag and drop,
# and the bubbles' demo window shares that entry,
# through the projects tests' drop window, a real window of the activity
# tests' kind.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../projects/DropWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../projects)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../activity/RealWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../activity)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_DRAG_SOURCE="$<TARGET_FILE:tavro_drag_source>")
add_dependencies(${TEST_TARGET} tavro_drag_source)
set_property(TEST ${TEST_TARGET}_opengl APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-SecretCardWindow.*:TrayDropWindow.*:BubbleWindow.*")
# The two kinds of real window each start the window manager their own
# way, so each has an entry and an X server of its own.
tavro_test_window_entry(${TEST_TARGET} window "SecretCardWindow.*" OPENGL THREADED)
tavro_test_window_entry(${TEST_TARGET} drops "TrayDropWindow.*:BubbleWindow.*" OPENGL THREADED)
