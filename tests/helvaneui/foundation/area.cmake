# The symbol test reads the source tree for the symbol names the code uses.
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
include(${CMAKE_CURRENT_LIST_DIR}/../hardware_renderer.cmake)
# The focus rings also in real windows on the test's own X server under the
# walk's window manager (openbox), drawn by OpenGL in the threaded render
# loop, with the keys and clicks played through XTest.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../activity/RealWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk ${CMAKE_CURRENT_LIST_DIR}/../activity)
pkg_check_modules(FOUNDATION_TEST_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::FOUNDATION_TEST_X11)
set(foundation_window_tests
    "Modules/FocusRingsWindow.*:FocusRingsWindowClick.*:Views/TextFieldsTabWindow.*:ButtonLabelRoomWindow.*:AppMenuItemWindow.*:RowHoverWindow.*:Controls/HoverMovesWindow.*:ScrollBarWindow.*")
set_property(TEST ${TEST_TARGET}_opengl APPEND PROPERTY ENVIRONMENT "GTEST_FILTER=-${foundation_window_tests}")
tavro_test_window_entry(${TEST_TARGET} window "${foundation_window_tests}" OPENGL THREADED)
# The hardware renderer's run is the program's longest.
tavro_test_shards(${TEST_TARGET}_opengl 2 PROGRAM ${TEST_TARGET})
