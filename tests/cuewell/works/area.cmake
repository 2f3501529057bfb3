# The folder look asks the real Anthropic client against a local fake of its
# API; the editor's views are drawn offscreen.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
# The unpacking and scanning limits are tested on thousands of files: the
# program's tests run in two entries side by side.
tavro_test_shards(${TEST_TARGET} 2)
# The crafted documents are written by a script of the tests' own.
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_CRAFTED_DOCUMENTS="${CMAKE_CURRENT_LIST_DIR}/crafted_documents.py")
