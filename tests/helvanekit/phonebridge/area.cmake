# The ledger writer that the crash tests kill mid-save is a program of its
# own, run as a child process.
get_target_property(phonebridge_sources ${TEST_TARGET} SOURCES)
list(FILTER phonebridge_sources EXCLUDE REGEX "/writer/")
set_property(TARGET ${TEST_TARGET} PROPERTY SOURCES ${phonebridge_sources})

add_executable(helvanekit_phonebridge_ledger_writer ${CMAKE_CURRENT_LIST_DIR}/writer/LedgerWriter.cpp)
tavro_strict(helvanekit_phonebridge_ledger_writer)
target_include_directories(helvanekit_phonebridge_ledger_writer PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(helvanekit_phonebridge_ledger_writer PRIVATE helvanekit)
add_dependencies(${TEST_TARGET} helvanekit_phonebridge_ledger_writer)
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_LEDGER_WRITER="$<TARGET_FILE:helvanekit_phonebridge_ledger_writer>")
# The ledger is saved and killed mid-save over and over by a writer of its
# own: the program's tests run in two entries side by side.
tavro_test_shards(${TEST_TARGET} 2)
# The phone settings file is compared byte for byte with its golden files.
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_PHONEBRIDGE_GOLDEN="${CMAKE_CURRENT_LIST_DIR}/golden")
# The bridge's tests run a computer and a phone session against the fake
# platform server.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
# A phone's action proof made by a signer of its own in node, for the
# bridge to check.
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_ACTION_PROOF_SIGNER="${CMAKE_CURRENT_LIST_DIR}/node/action-proof.cjs"
    TAVRO_DOMAIN_LABELS="${CMAKE_SOURCE_DIR}/HelvaneKit/link/DomainLabels.h")
