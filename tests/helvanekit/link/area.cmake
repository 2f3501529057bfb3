# The device link's tests run two sessions against the fake platform server.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
