# The updater's tests make release trees with the real scripts/release and
# openssl, sign them with the test build's own release key or keys they make,
# serve them from a feed on 127.0.0.1, install one with scripts/install into
# the test's home and start the installed program.
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TAVRO_UPDATER_TESTS="${CMAKE_CURRENT_LIST_DIR}"
    TAVRO_TEST_RELEASE_KEY="${TAVRO_TEST_RELEASE_KEY}"
    TAVRO_VERSION="${PROJECT_VERSION}"
    TAVRO_BINARY="$<TARGET_FILE:tavro>")
add_dependencies(${TEST_TARGET} tavro)
# The whole update closes the running program's window on an X display.
pkg_check_modules(UPDATER_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::UPDATER_X11 tavro_fakes Qt6::DBus)
# The tests against the real install run as entries of their own, beside
# the rest; the one that runs the installed program through its update
# gives it an X server and a session bus (with the tray host) of its own.
tavro_test_entry(${TEST_TARGET} install "BadReleases.*")
tavro_test_entry(${TEST_TARGET} restart "UpdateEndToEnd.*")
set_property(TEST ${TEST_TARGET}_restart APPEND PROPERTY ENVIRONMENT QT_QPA_PLATFORM=xcb TAVRO_OWN_DISPLAY=1
    TAVRO_OWN_BUS=1)
set_property(TEST ${TEST_TARGET}_restart APPEND PROPERTY LABELS display)
