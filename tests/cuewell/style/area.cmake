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
# The talk notch's first frames are read back from the screen.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk)
pkg_check_modules(STYLE_TEST_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::STYLE_TEST_X11)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Test)
tavro_test_needs_display(${TEST_TARGET})
