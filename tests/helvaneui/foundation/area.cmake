# The symbol test reads the source tree for the symbol names the code uses.
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
