# The folder look asks the real Anthropic client against a local fake of its
# API; the editor's views are drawn offscreen.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
