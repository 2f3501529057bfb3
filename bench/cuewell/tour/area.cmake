# The pictures are measured over the narration the build speaks, with the
# bundled fonts of a GUI application on the offscreen platform.
target_compile_definitions(${BENCH_TARGET} PRIVATE TAVRO_VOICE_FOLDER="${TAVRO_VOICE_FOLDER}")
add_dependencies(${BENCH_TARGET} narration)
target_link_libraries(${BENCH_TARGET} PRIVATE Qt6::Gui)
