# The named character references of inline Markdown ("&amp;", "&ouml;"),
# written as a C++ table from Python's HTML5 table at build time.
find_program(TAVRO_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(entities_script ${CMAKE_CURRENT_SOURCE_DIR}/canvas/html_entities.py)
set(entities_table ${CMAKE_CURRENT_BINARY_DIR}/canvas/HtmlEntityTable.cpp)
add_custom_command(OUTPUT ${entities_table}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/canvas
    COMMAND ${TAVRO_SYSTEM_PYTHON} ${entities_script} ${entities_table}
    DEPENDS ${entities_script}
    COMMENT "Writing the table of HTML character references"
    VERBATIM)
target_sources(helvaneui PRIVATE ${entities_table})
set_source_files_properties(${entities_table} PROPERTIES SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
