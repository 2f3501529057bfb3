# The due-date table takes its expected instants from Python's zoneinfo.
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_WALL_INSTANTS="${CMAKE_CURRENT_LIST_DIR}/wall_instants.py")
# The repositories whose status the tests read through the canvas's git runner.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_test_git)
# Sign-in output of the AI command-line tools.
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_PROJECT_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures")
# The icon tiles are decoded and drawn by the application's image codec.
target_link_libraries(${TEST_TARGET} PRIVATE platform_app)
