# Real web views: QtWebEngine started before the application object, on the
# entry's own X server, drawn by OpenGL (Mesa). Pages ask a counting HTTP
# server and a UDP listener on 127.0.0.1, which must see nothing.
target_link_libraries(${TEST_TARGET} PRIVATE ${CMAKE_DL_LIBS})
find_file(TAVRO_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TAVRO_MESA_SWRAST}")
tavro_test_web_engine(${TEST_TARGET})
