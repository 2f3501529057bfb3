# The panel draws through Qt Quick's RHI renderer with OpenGL, which the
# offscreen platform gets through GLX on the test run's X display.
target_link_libraries(${TEST_TARGET} PRIVATE ${CMAKE_DL_LIBS})
set_property(TEST ${TEST_TARGET} APPEND PROPERTY LABELS display)
# Mesa's software driver, which the test keeps loaded (see the test).
find_file(TAVRO_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TAVRO_MESA_SWRAST}")
