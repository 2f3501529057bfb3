# The model is described by a local stand-in for Anthropic's API, and heard
# in real time through the on-device recogniser, from a sound file and from
# a sound server of the test's own.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
find_package(PkgConfig REQUIRED)
pkg_check_modules(STYLE_TEST_SNDFILE REQUIRED IMPORTED_TARGET sndfile)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::STYLE_TEST_SNDFILE)
tavro_test_real_sound(${TEST_TARGET} "TalkRealEngines.*")
# The sections are drawn in real windows on the test run's display by the
# settings' scene helpers.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/settings/SettingsScene.cpp
    ${CMAKE_SOURCE_DIR}/tests/cuewell/onboarding/SetupScene.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/settings
    ${CMAKE_SOURCE_DIR}/tests/cuewell/onboarding)
# The talk notch's first frames are read back from the screen; its keyboard
# is given back under openbox, with windows of other X clients behind it,
# and its clicks come through the X server, whose pointer and shapes a
# connection of the test's own reads.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp
    ${CMAKE_SOURCE_DIR}/tests/cuewell/panel/ProgramWindow.cpp
    ${CMAKE_SOURCE_DIR}/tests/platform/panelwindow/SecondClient.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk
    ${CMAKE_SOURCE_DIR}/tests/cuewell/panel ${CMAKE_SOURCE_DIR}/tests/platform/panelwindow)
pkg_check_modules(STYLE_TEST_X11 REQUIRED IMPORTED_TARGET xcb xcb-shape xcb-xtest)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::STYLE_TEST_X11)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Test)
tavro_test_needs_display(${TEST_TARGET})
# The keyboard under openbox, drawn by OpenGL on a render thread as the app
# draws, through Mesa's software driver, kept loaded until the leak check as
# in the panel's tests.
find_file(TAVRO_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/panel/KeepGlDriver.cpp)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TAVRO_MESA_SWRAST}")
target_link_libraries(${TEST_TARGET} PRIVATE ${CMAKE_DL_LIBS})
tavro_test_window_entry(${TEST_TARGET} keyboard "TalkNotchUnderAWindowManager.*" OPENGL THREADED)
