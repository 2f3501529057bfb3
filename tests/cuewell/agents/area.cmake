# The agent tests run real child processes: fake agents and tools written for
# the tests, found through the test's own home folder.
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_FAKE_AGENTS="${CMAKE_SOURCE_DIR}/tests/fakes/agents")
# OpenAI's models list is asked of a local server.
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::HttpServer)
