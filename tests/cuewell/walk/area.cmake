# The walk starts the real program as a child on the program's own X server
# with openbox and a tray host of the test's own, reads what it shows over
# the accessibility bus, and plays the user's clicks and keys with xdotool.
pkg_check_modules(WALK_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes PkgConfig::WALK_X11 Qt6::DBus)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_BINARY="$<TARGET_FILE:tavro>")
add_dependencies(${TEST_TARGET} tavro)
tavro_test_needs_display(${TEST_TARGET})
# The tray host, the accessibility bus and the keyring of the walk are its own.
tavro_test_needs_own_bus(${TEST_TARGET})
# The program draws with OpenGL through Mesa's software renderer beside the
# test, which keeps two processors busy.
set_property(TEST ${TEST_TARGET} PROPERTY PROCESSORS 2)
# A file manager's window as far as a drag goes: the file the walk drops on
# the You page is dragged from it over the X drag-and-drop protocol.
add_executable(tavro_drag_source ${CMAKE_SOURCE_DIR}/tests/fakes/dragsource/DragSource.cpp)
target_link_libraries(tavro_drag_source PRIVATE Qt6::Gui)
tavro_strict(tavro_drag_source)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_DRAG_SOURCE="$<TARGET_FILE:tavro_drag_source>")
add_dependencies(${TEST_TARGET} tavro_drag_source)
# The screen pictures against the real windows run as an entry of their
# own: the picture mode alone takes half a minute.
tavro_test_entry(${TEST_TARGET} pictures "ScreenPicturesWalk.*")
