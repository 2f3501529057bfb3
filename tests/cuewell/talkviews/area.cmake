# The flow editor walked in the real program, as the walk walks the setup:
# the program started as a child on an X server of the test's own with two
# monitors (the computer's own panel and an external display) and openbox,
# drawing with OpenGL (Mesa), a tray host and an accessibility bus of the
# test's own, Claude's API served by a local fake, the deck dragged from a
# file window over X drag and drop, and a rehearsal spoken by espeak-ng into
# a sound server of the test's own.
target_sources(${TEST_TARGET} PRIVATE
    ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp
    ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/AccessibleTree.cpp
    ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Looks.cpp
    ${CMAKE_SOURCE_DIR}/tests/cuewell/talks/DeckFiles.cpp
    ${CMAKE_SOURCE_DIR}/tests/cuewell/talks/SlidePdf.cpp
    ${CMAKE_SOURCE_DIR}/tests/cuewell/works/WorksFixture.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk
    ${CMAKE_SOURCE_DIR}/tests/cuewell/talks ${CMAKE_SOURCE_DIR}/tests/cuewell/works)
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_CRAFTED_DOCUMENTS="${CMAKE_SOURCE_DIR}/tests/cuewell/works/crafted_documents.py")
pkg_check_modules(TALKVIEWS_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes PkgConfig::TALKVIEWS_X11 Qt6::DBus)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_BINARY="$<TARGET_FILE:tavro>"
    TAVRO_DRAG_SOURCE="$<TARGET_FILE:tavro_drag_source>")
add_dependencies(${TEST_TARGET} tavro tavro_drag_source)
tavro_test_needs_two_monitors(${TEST_TARGET})
tavro_test_needs_own_bus(${TEST_TARGET})
# The program draws with OpenGL, as on a desktop with a graphics driver,
# rather than the software renderer it picks for Mesa's.
set_property(TEST ${TEST_TARGET} APPEND PROPERTY ENVIRONMENT QSG_RHI_BACKEND=opengl)
# The program draws with Mesa's software renderer and hears the rehearsal
# with the on-device recogniser in real time beside the test.
tavro_test_real_sound(${TEST_TARGET} "FlowEditorWalk.*" PROCESSORS 3)
