# The keyed windows are closed from the keyboard in real windows on an X
# display, where the desktop gives them the keyboard.
tavro_test_needs_display(${TEST_TARGET})
# Their pages draw through Mesa's software driver, which the test keeps loaded
# (see KeepGlDriver.cpp).
find_file(TAVRO_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/panel/KeepGlDriver.cpp)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TAVRO_MESA_SWRAST}")
target_link_libraries(${TEST_TARGET} PRIVATE ${CMAKE_DL_LIBS})
