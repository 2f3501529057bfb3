# The inline Markdown reader is compared with the reference CommonMark
# parser and CommonMark's examples (npm packages installed by scripts/setup),
# run with node.
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_COMMONMARK_REFERENCE="${CMAKE_CURRENT_LIST_DIR}/commonmark_reference.cjs"
    TAVRO_NODE_MODULES="${CMAKE_SOURCE_DIR}/scripts/npm/node_modules")
# The views are drawn with the foundation's offscreen window, by the
# software renderer and again by the hardware one.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/OffscreenWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation)
include(${CMAKE_CURRENT_LIST_DIR}/../hardware_renderer.cmake)
