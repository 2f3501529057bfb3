# The blocks are drawn with the foundation's offscreen window, by the
# software renderer and again by the hardware one.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/OffscreenWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Network)
include(${CMAKE_CURRENT_LIST_DIR}/../hardware_renderer.cmake)
# The gallery in a real window on an X server of the entry's own under the
# walk's window manager (openbox), drawn by OpenGL (Mesa) on Qt's render
# thread, with the walk's pictures of the screen and its XTest input.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk)
pkg_check_modules(RESULTS_TEST_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::RESULTS_TEST_X11)
tavro_test_window_entry(${TEST_TARGET} window "ResultGalleryWindow.*:ResultViewsWindow.*:ResultPresentationWindow.*:ResultSurfacesWindow.*:WorkspaceWindow.*:SceneStillWindow.*" OPENGL THREADED)
# The hardware renderer's run of the offscreen views draws on the GUI thread,
# so that the tests' stepped clock drives the chevron's turn.
set_property(TEST ${TEST_TARGET}_opengl APPEND PROPERTY ENVIRONMENT GTEST_FILTER=-ResultGalleryWindow.*:ResultViewsWindow.*:ResultPresentationWindow.*:ResultSurfacesWindow.*:WorkspaceWindow.*:SceneStillWindow.*
    QSG_RENDER_LOOP=basic)
# The golden tables beside the tests.
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_RESULTS_TESTS_DIR="${CMAKE_CURRENT_LIST_DIR}")
