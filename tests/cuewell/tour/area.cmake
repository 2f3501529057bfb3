# The pictures are drawn over the narration the build speaks.
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/onboarding
    ${CMAKE_SOURCE_DIR}/tests/cuewell/walk ${CMAKE_SOURCE_DIR}/tests/cuewell/settings)
# The settings' scene helpers find the stage's drawn entries.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/settings/SettingsScene.cpp)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_VOICE_FOLDER="${TAVRO_VOICE_FOLDER}")
add_dependencies(${TEST_TARGET} narration)
# The stage in a real window under the walk's window manager (openbox),
# drawn by OpenGL through Mesa's software driver, which the test keeps
# loaded; pictures of the screen are read back through xcb.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp)
pkg_check_modules(TOUR_TEST_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::TOUR_TEST_X11 ${CMAKE_DL_LIBS})
find_file(TAVRO_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TAVRO_MESA_SWRAST}")
# Its shards take the filter from the environment.
tavro_test_window_entry(${TEST_TARGET} window "*StageWindow*" ENVIRONMENT "GTEST_FILTER=*StageWindow*")
tavro_test_shards(${TEST_TARGET}_window 2 PROGRAM ${TEST_TARGET})
# The tour view drawn in a window by the setup's scene helpers.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/onboarding/SetupScene.cpp)
# The tour's panel on an X server of its own under the walk's window
# manager, its keys and clicks played through XTest; one run plays the
# narration into a sound server of the test's own and hears it.
tavro_test_window_entry(${TEST_TARGET} panel "TourPanel*")
tavro_test_real_sound(${TEST_TARGET} "TourSound.*" WAITING)
set_property(TEST ${TEST_TARGET}_real_sound APPEND PROPERTY ENVIRONMENT QT_QPA_PLATFORM=xcb TAVRO_OWN_DISPLAY=1)
# The picture modes run as the real program, started without a display, in
# the test run's home, with its bus and keyring.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/harness/HarnessProcess.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/harness)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_BINARY="$<TARGET_FILE:tavro>")
add_dependencies(${TEST_TARGET} tavro)
tavro_test_needs_own_bus(${TEST_TARGET})
