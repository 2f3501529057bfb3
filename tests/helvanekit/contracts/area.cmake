# The fuzz run of the wire JSON reader is a program of its own, seeded and
# bounded in time, built with the rest of the test build (under the
# sanitizers there) and run by CTest.
get_target_property(contracts_sources ${TEST_TARGET} SOURCES)
list(FILTER contracts_sources EXCLUDE REGEX "/fuzz/")
set_property(TARGET ${TEST_TARGET} PROPERTY SOURCES ${contracts_sources})

add_executable(helvanekit_contracts_fuzz ${CMAKE_CURRENT_LIST_DIR}/fuzz/WireReaderFuzz.cpp)
tavro_strict(helvanekit_contracts_fuzz)
target_include_directories(helvanekit_contracts_fuzz PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(helvanekit_contracts_fuzz PRIVATE helvanekit)
add_test(NAME helvanekit_contracts_fuzz COMMAND helvanekit_contracts_fuzz --seed 20261217 --seconds 4)
set_tests_properties(helvanekit_contracts_fuzz PROPERTIES TIMEOUT 120 LABELS fuzz)
