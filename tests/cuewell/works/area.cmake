# The folder look asks the real Anthropic client against a local fake of its
# API; the editor's views are drawn offscreen.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
# The unpacking and scanning limits are tested on thousands of files: the
# program's tests run in two entries side by side.
tavro_test_shards(${TEST_TARGET} 2)
