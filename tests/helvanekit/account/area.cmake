# The fuzz run of the server address, join code and join link readers is a
# program of its own, seeded and bounded in time.
tavro_add_fuzz(helvanekit_account_fuzz ${CMAKE_CURRENT_LIST_DIR}/fuzz/JoinLinkFuzz.cpp helvanekit)

# The fake platform server (node) and its handle.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)

# The locked keyring's test locks the keyring of a bus of its own, where no
# unlock prompter can come up.
tavro_test_entry(${TEST_TARGET} locked_keyring "LockedKeyring.*")
tavro_test_needs_promptless_keyring(${TEST_TARGET}_locked_keyring)
