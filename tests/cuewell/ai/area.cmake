# The API-key clients talk to a local fake of the providers' streaming APIs;
# the agent tests run real child processes: fake agents and tools written for
# the tests, found through the test's own home folder.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes Qt6::HttpServer)
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_FAKE_AGENTS="${CMAKE_SOURCE_DIR}/tests/fakes/agents")

# The fuzz run of the event streams and the agents' lines is a program of
# its own, seeded and bounded in time, built with the rest of the test build
# (under the sanitizers there) and run by CTest.
get_target_property(ai_test_sources ${TEST_TARGET} SOURCES)
list(FILTER ai_test_sources EXCLUDE REGEX "/fuzz/")
set_property(TARGET ${TEST_TARGET} PROPERTY SOURCES ${ai_test_sources})

add_executable(cuewell_ai_fuzz ${CMAKE_CURRENT_LIST_DIR}/fuzz/AgentAndStreamFuzz.cpp)
tavro_strict(cuewell_ai_fuzz)
target_include_directories(cuewell_ai_fuzz PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(cuewell_ai_fuzz PRIVATE cuewell tavro_fakes tavro_test_support)
add_test(NAME cuewell_ai_fuzz COMMAND cuewell_ai_fuzz --seed 20261217 --seconds 4)
set_tests_properties(cuewell_ai_fuzz PROPERTIES TIMEOUT 120 LABELS fuzz)
