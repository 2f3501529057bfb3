# The fuzz run of the descriptor reader and the presentation validator is a
# program of its own, seeded and bounded in time, built with the rest of the
# test build (under the sanitizers there) and run by CTest.
get_target_property(results_sources ${TEST_TARGET} SOURCES)
list(FILTER results_sources EXCLUDE REGEX "/fuzz/|/ResultInboxOracleTest.cpp$")
set_property(TARGET ${TEST_TARGET} PROPERTY SOURCES ${results_sources})

add_executable(helvanekit_results_fuzz ${CMAKE_CURRENT_LIST_DIR}/fuzz/DescriptorFuzz.cpp)
tavro_strict(helvanekit_results_fuzz)
target_include_directories(helvanekit_results_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(helvanekit_results_fuzz PRIVATE helvanekit)
add_test(NAME helvanekit_results_fuzz COMMAND helvanekit_results_fuzz --seed 20261217 --seconds 4)
set_tests_properties(helvanekit_results_fuzz PROPERTIES TIMEOUT 120 LABELS fuzz)

# The search oracle compares a few hundred queries over two thousand results
# with a plain reference (the full size of twenty thousand is a disabled test
# of the same program): a program of its own that CTest runs beside the
# area's other tests.
add_executable(helvanekit_results_oracle_tests ${CMAKE_CURRENT_LIST_DIR}/ResultInboxOracleTest.cpp)
tavro_strict(helvanekit_results_oracle_tests)
target_include_directories(helvanekit_results_oracle_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(helvanekit_results_oracle_tests PRIVATE tavro_test_main_core helvanekit GTest::gtest)
add_test(NAME helvanekit_results_oracle_tests COMMAND helvanekit_results_oracle_tests)
set_tests_properties(helvanekit_results_oracle_tests PROPERTIES TIMEOUT 600)
