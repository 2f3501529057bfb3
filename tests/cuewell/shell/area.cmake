# Starts the real program as a child on the test run's X display.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes Qt6::DBus)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_BINARY="$<TARGET_FILE:tavro>")
add_dependencies(${TEST_TARGET} tavro)
tavro_test_needs_display(${TEST_TARGET})
