# The recognition benchmark's phrase set, spoken by espeak-ng at build time.
set(recognition_phrases ${CMAKE_CURRENT_BINARY_DIR}/${module}/${area}/recognition-phrases)
add_custom_command(OUTPUT ${recognition_phrases}/clips.tsv
    COMMAND ${area_dir}/make-phrases ${recognition_phrases}
    DEPENDS ${area_dir}/make-phrases ${area_dir}/phrases.txt
    COMMENT "Speaking the recognition benchmark's phrases with espeak-ng"
    VERBATIM)
add_custom_target(${BENCH_TARGET}_phrases DEPENDS ${recognition_phrases}/clips.tsv)
add_dependencies(${BENCH_TARGET} ${BENCH_TARGET}_phrases)
target_compile_definitions(${BENCH_TARGET} PRIVATE TAVRO_RECOGNITION_PHRASES="${recognition_phrases}")
