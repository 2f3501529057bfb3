# logind's signals are sent on a session bus of the program's own.
tavro_test_needs_own_bus(${TEST_TARGET})
