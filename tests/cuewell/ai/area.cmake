# The API-key clients talk to a local fake of the providers' streaming APIs;
# the agent tests run real child processes: fake agents and tools written for
# the tests, found through the test's own home folder.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes Qt6::HttpServer)
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_FAKE_AGENTS="${CMAKE_SOURCE_DIR}/tests/fakes/agents")

# The fuzz run of the event streams and the agents' lines.
tavro_add_fuzz(cuewell_ai_fuzz ${CMAKE_CURRENT_LIST_DIR}/fuzz/AgentAndStreamFuzz.cpp cuewell tavro_fakes)
# The agents' tests start many child processes: the program's tests run in
# two entries side by side, each with the keychain of a session bus of its
# own.
tavro_test_needs_own_bus(${TEST_TARGET})
tavro_test_shards(${TEST_TARGET} 2)
