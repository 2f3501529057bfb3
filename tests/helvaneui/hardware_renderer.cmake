# The same program again with Qt Quick's hardware renderer (OpenGL, which the
# offscreen platform gets through GLX on the test run's X display), so every
# render test also sees what the app's renderer draws. Included by an area's
# area.cmake; the entry is ${TEST_TARGET}_opengl.
target_link_libraries(${TEST_TARGET} PRIVATE ${CMAKE_DL_LIBS})
find_file(TAVRO_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TAVRO_MESA_SWRAST}")
add_test(NAME ${TEST_TARGET}_opengl COMMAND ${TEST_TARGET})
set_tests_properties(${TEST_TARGET}_opengl PROPERTIES TIMEOUT 600 ENVIRONMENT TAVRO_QUICK_RENDERER=opengl LABELS display)
