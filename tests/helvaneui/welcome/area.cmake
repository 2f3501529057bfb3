# The welcome panel and the onboarding are drawn with the foundation's offscreen window, by the
# software renderer and again by the hardware one.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/OffscreenWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation)
include(${CMAKE_CURRENT_LIST_DIR}/../hardware_renderer.cmake)
# The panel in a real window on an X server of its own under the walk's
# window manager (openbox), drawn by OpenGL, walked with keys and clicks.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk)
pkg_check_modules(WELCOME_TEST_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::WELCOME_TEST_X11)
tavro_test_window_entry(${TEST_TARGET} window "MacWelcomeWindow*:OnboardingWindow*" OPENGL)
