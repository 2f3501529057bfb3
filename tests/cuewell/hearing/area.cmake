target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)

# The fuzz run of the transcription service's messages and the language
# identifiers is a program of its own, seeded and bounded in time, built with
# the rest of the test build (under the sanitizers there) and run by CTest.
get_target_property(hearing_test_sources ${TEST_TARGET} SOURCES)
list(FILTER hearing_test_sources EXCLUDE REGEX "/fuzz/")
set_property(TARGET ${TEST_TARGET} PROPERTY SOURCES ${hearing_test_sources})

add_executable(cuewell_hearing_fuzz ${CMAKE_CURRENT_LIST_DIR}/fuzz/SocketAndLanguageFuzz.cpp)
tavro_strict(cuewell_hearing_fuzz)
target_include_directories(cuewell_hearing_fuzz PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(cuewell_hearing_fuzz PRIVATE cuewell tavro_test_support)
add_test(NAME cuewell_hearing_fuzz COMMAND cuewell_hearing_fuzz --seed 20261217 --seconds 4)
set_tests_properties(cuewell_hearing_fuzz PROPERTIES TIMEOUT 120 LABELS fuzz)
