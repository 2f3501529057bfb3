# The key grabs are tried on the program's own X server, beside a second
# client that presses keys with XTest and takes keys of its own.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_test_keyboard)
tavro_test_needs_display(${TEST_TARGET})
