# The console modes run as the real program, started as a child without a
# display, against local fakes: Claude's API, a Claude tool on the search
# path (a script of this folder) and the test run's keyring.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_BINARY="$<TARGET_FILE:tavro>"
    TAVRO_HARNESS_FAKES="${CMAKE_CURRENT_LIST_DIR}")
add_dependencies(${TEST_TARGET} tavro)
# Its tests keep keys in the keyring.
tavro_test_needs_own_bus(${TEST_TARGET})
# The transcription check hears a recording in real time.
tavro_test_real_sound(${TEST_TARGET} "HearFile.ARecording*:HearFile.TheReadingEar*")
