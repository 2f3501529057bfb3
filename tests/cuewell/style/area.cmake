# The model is described by a local stand-in for Anthropic's API, and heard
# in real time through the on-device recogniser, from a sound file and from
# a sound server of the test's own.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
find_package(PkgConfig REQUIRED)
pkg_check_modules(STYLE_TEST_SNDFILE REQUIRED IMPORTED_TARGET sndfile)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::STYLE_TEST_SNDFILE)
tavro_test_real_sound(${TEST_TARGET} "TalkRealEngines.*")
