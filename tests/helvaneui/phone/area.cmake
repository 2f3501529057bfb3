# The phone kit is drawn with the foundation's offscreen window, by the
# software renderer and again by the hardware one, whose rounded clip runs
# a shader.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/OffscreenWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation)
include(${CMAKE_CURRENT_LIST_DIR}/../hardware_renderer.cmake)
# The frame in a real window on an X server of its own under the walk's
# window manager (openbox), drawn by OpenGL; the picture of the screen is
# read back through xcb.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk)
pkg_check_modules(PHONE_TEST_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::PHONE_TEST_X11)
tavro_test_window_entry(${TEST_TARGET} window "PhoneFrameWindow*" OPENGL)
