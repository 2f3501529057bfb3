# The setup window opens on the test run's X display and is drawn by the
# settings' scene helpers; the real program starts as a child on that
# display, whose windows are read back through xcb; a provider is linked
# against the in-memory keychain.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/settings/SettingsScene.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/settings)
pkg_check_modules(ONBOARDING_TEST_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::ONBOARDING_TEST_X11)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_BINARY="$<TARGET_FILE:tavro>")
add_dependencies(${TEST_TARGET} tavro)
tavro_test_needs_display(${TEST_TARGET})
# The program's tests run in two entries side by side; the real program
# takes its single-instance name on a session bus of each entry's own.
tavro_test_needs_own_bus(${TEST_TARGET})
# The narrator's clips are played into null sinks of the test's own sound
# servers and heard from their monitors; the introduction's greeting meets
# such a server too.
tavro_test_real_sound(${TEST_TARGET} "NarratorSound.*:IntroSound.*" WAITING)
tavro_test_shards(${TEST_TARGET} 2)
# The narration the build speaks, the tool that speaks it and its script.
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_VOICE_FOLDER="${TAVRO_VOICE_FOLDER}"
    TAVRO_MAKE_VOICE="$<TARGET_FILE:make-voice>" TAVRO_NARRATION_SCRIPT="${CMAKE_SOURCE_DIR}/narration/script.txt")
add_dependencies(${TEST_TARGET} narration)
# The introduction's panel in a real window under the walk's window manager
# (openbox), read back in pictures of the screen.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk)
