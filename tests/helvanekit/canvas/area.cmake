# The diagram page is rendered for real by a program of its own: the
# product's web sandbox (Platform/web) with Mermaid from the npm packages.
# The tests run it as a child process.
get_target_property(canvas_sources ${TEST_TARGET} SOURCES)
list(FILTER canvas_sources EXCLUDE REGEX "/render/")
set_property(TARGET ${TEST_TARGET} PROPERTY SOURCES ${canvas_sources})

add_executable(helvanekit_canvas_diagram_renderer ${CMAKE_CURRENT_LIST_DIR}/render/DiagramRenderer.cpp)
target_include_directories(helvanekit_canvas_diagram_renderer PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(helvanekit_canvas_diagram_renderer PRIVATE helvanekit platform_webengine)
add_dependencies(${TEST_TARGET} helvanekit_canvas_diagram_renderer)
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_DIAGRAM_RENDERER="$<TARGET_FILE:helvanekit_canvas_diagram_renderer>"
    TAVRO_MERMAID_SCRIPT="${CMAKE_SOURCE_DIR}/scripts/npm/node_modules/mermaid/dist/mermaid.min.js")
# Starting the web engine takes seconds, and the diagram tests share one
# renderer per program run: they run as an entry of their own, side by side
# with the rest, so the engine starts once.
tavro_test_entry(${TEST_TARGET} diagrams "DiagramRender.*")
# The repositories of the git readers' tests.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_test_git)
