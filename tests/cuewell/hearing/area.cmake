target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)

# The fuzz run of the transcription service's messages and the language
# identifiers.
tavro_add_fuzz(cuewell_hearing_fuzz ${CMAKE_CURRENT_LIST_DIR}/fuzz/SocketAndLanguageFuzz.cpp cuewell)
