# The updater's tests make release trees with the real scripts/release and
# openssl, sign them with the test build's own release key or keys they make,
# serve them from a feed on 127.0.0.1, install one with scripts/install into
# the test's home and start the installed program.
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TAVRO_UPDATER_TESTS="${CMAKE_CURRENT_LIST_DIR}"
    TAVRO_TEST_RELEASE_KEY="${TAVRO_TEST_RELEASE_KEY}"
    TAVRO_BINARY="$<TARGET_FILE:tavro>")
add_dependencies(${TEST_TARGET} tavro)
# The tests against the real install run as an entry of their own, beside
# the rest.
tavro_test_entry(${TEST_TARGET} install "BadReleases.*")
