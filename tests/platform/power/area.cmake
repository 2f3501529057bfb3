# logind's signals are sent on a session bus of the program's own.
tavro_test_needs_own_bus(${TEST_TARGET})
# UPower is python-dbusmock's template on a bus of the test's own.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
