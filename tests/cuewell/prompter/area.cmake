# One test starts a real fake agent as a child process.
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_FAKE_AGENTS="${CMAKE_SOURCE_DIR}/tests/fakes/agents")
# The answer stream is also fed by a real API-key client over a local socket.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
# The session heard and followed through sound servers, in real time.
tavro_test_real_sound(${TEST_TARGET} "*OnSoundServer*")
# The renders of every setup card and of the panel, one test per look, take
# most of the program's time: its tests run in four entries side by side,
# each keeping keys in the keychain of a session bus of its own.
tavro_test_needs_own_bus(${TEST_TARGET})
tavro_test_shards(${TEST_TARGET} 4)
