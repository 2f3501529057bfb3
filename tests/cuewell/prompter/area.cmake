# One test starts a real fake agent as a child process.
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_FAKE_AGENTS="${CMAKE_SOURCE_DIR}/tests/fakes/agents")
