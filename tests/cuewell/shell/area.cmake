# Starts the real program as a child on the test run's X display, and opens
# the program's windows there.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes Qt6::DBus)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_BINARY="$<TARGET_FILE:tavro>")
add_dependencies(${TEST_TARGET} tavro)
tavro_test_needs_display(${TEST_TARGET})
# Its tests take the tray's and the program's names on the session bus, and
# the program's entries run side by side.
tavro_test_needs_own_bus(${TEST_TARGET})
# The windows draw through Mesa's software driver, kept loaded until the
# leak check as in the panel's tests.
find_file(TAVRO_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/panel/KeepGlDriver.cpp)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TAVRO_MESA_SWRAST}")
target_link_libraries(${TEST_TARGET} PRIVATE ${CMAKE_DL_LIBS})
# The provider cards ask fake agents whether they are signed in.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/ai/FakeAgents.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/ai)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_FAKE_AGENTS="${CMAKE_SOURCE_DIR}/tests/fakes/agents")
# The call road scenario: a call and a reader heard through a sound server,
# by the whole program, which keeps two processors busy.
tavro_test_real_sound(${TEST_TARGET} "CallRoad.*" PROCESSORS 2)
# The program's other tests start the program and open its windows again and
# again: they run in three entries side by side.
tavro_test_shards(${TEST_TARGET} 3)
# The tour plays over a narrator on the narration tests' clips that make no
# sound.
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/onboarding)
