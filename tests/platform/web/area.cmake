# Real web views: QtWebEngine started before the application object, on the
# entry's own X server, drawn by OpenGL (Mesa). Pages ask a counting HTTP
# server and a UDP listener on 127.0.0.1, which must see nothing.
include(${CMAKE_SOURCE_DIR}/tests/webengine.cmake)
tavro_test_web_engine(${TEST_TARGET})
