# The symbol test reads the source tree for the symbol names the code uses.
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
include(${CMAKE_CURRENT_LIST_DIR}/../hardware_renderer.cmake)
# The hardware renderer's run is the program's longest.
tavro_test_shards(${TEST_TARGET}_opengl 2 PROGRAM ${TEST_TARGET})
