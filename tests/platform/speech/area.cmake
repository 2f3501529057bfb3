target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
# Each test decodes seconds of speech: they run in two entries side by side.
tavro_test_shards(${TEST_TARGET} 2)
