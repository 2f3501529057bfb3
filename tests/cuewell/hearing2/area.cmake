target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
