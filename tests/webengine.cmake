# Links the web engine into a test program, with the start that the entries
# of tavro_test_web_engine ask for (tests/support/WebEngineStartup.cpp).
# Included by an area's area.cmake.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/WebEngineStartup.cpp)
target_link_libraries(${TEST_TARGET} PRIVATE platform_webengine ${CMAKE_DL_LIBS})
find_file(TAVRO_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TAVRO_MESA_SWRAST}")
