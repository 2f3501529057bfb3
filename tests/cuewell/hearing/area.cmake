target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)

# The fuzz run of the transcription service's messages and the language
# identifiers.
tavro_add_fuzz(cuewell_hearing_fuzz ${CMAKE_CURRENT_LIST_DIR}/fuzz/SocketAndLanguageFuzz.cpp cuewell)
# The tap of what the computer plays and the voice into the call, on the
# test run's sound server.
tavro_test_real_sound(${TEST_TARGET} "AudioTapTest.*:VoiceOutTest.*" SHARED_SERVER WAITING)
# The recognisers' tests decode seconds of speech: the rest of the program's
# tests run in two entries side by side.
tavro_test_shards(${TEST_TARGET} 2)
