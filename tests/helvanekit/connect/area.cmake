# The connect client over real HTTP runs against the fake platform server.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
