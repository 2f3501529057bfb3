# The API-key clients talk to a local fake of the providers' streaming APIs.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
