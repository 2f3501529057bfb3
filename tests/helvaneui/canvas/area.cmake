# The inline Markdown reader is compared with the reference CommonMark
# parser and CommonMark's examples (npm packages installed by scripts/setup),
# run with node.
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_COMMONMARK_REFERENCE="${CMAKE_CURRENT_LIST_DIR}/commonmark_reference.cjs"
    TAVRO_NODE_MODULES="${CMAKE_SOURCE_DIR}/scripts/npm/node_modules")
# The views are drawn with the foundation's offscreen window, by the
# software renderer and again by the hardware one.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/OffscreenWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation)
include(${CMAKE_CURRENT_LIST_DIR}/../hardware_renderer.cmake)
# The blocks in a real window on an X server of the entry's own under the
# walk's window manager (openbox), drawn by OpenGL (Mesa) on Qt's render
# thread, with the walk's pictures of the screen.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk)
pkg_check_modules(CANVAS_TEST_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::CANVAS_TEST_X11)
tavro_test_window_entry(${TEST_TARGET} window "CanvasWindow.*:CanvasColumnWindow.*:RichBlockWindow.*:MediaWindow.*" OPENGL THREADED)
# The HTML block over the real web sandbox: the web engine starts once, for
# this entry only, on an X server of its own with OpenGL.
include(${CMAKE_SOURCE_DIR}/tests/webengine.cmake)
tavro_test_entry(${TEST_TARGET} web "HTMLBlockLive.*:HTMLBlockLiveWindow.*")
tavro_test_web_engine(${TEST_TARGET}_web)
# Pages on a screen scaled by a fraction, as many laptops' are.
tavro_test_entry(${TEST_TARGET} web_scaled "HTMLBlockLiveScaledWindow.*")
tavro_test_web_engine(${TEST_TARGET}_web_scaled)
set_property(TEST ${TEST_TARGET}_web_scaled APPEND PROPERTY ENVIRONMENT QT_SCALE_FACTOR=1.75)
# The page preview over the real web engine against a local server, in an
# entry of its own; its isolation test reads a red picture from the
# program's resources.
tavro_test_entry(${TEST_TARGET} preview "PreviewLive.*:PreviewRestart.*:PreviewLiveWindow.*")
tavro_test_web_engine(${TEST_TARGET}_preview)
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
qt_add_resources(${TEST_TARGET} preview_probe PREFIX /preview-probe BASE ${CMAKE_CURRENT_LIST_DIR}
    FILES ${CMAKE_CURRENT_LIST_DIR}/preview-probe-red.png)
# The hardware renderer's run of the offscreen views leaves the window out,
# and draws on the GUI thread, so that the tests' stepped clock drives the
# chart's rise. The widget store's and the inline Markdown reader's tests
# draw nothing, so they run once, in the program's main entry: the widget
# store's bounds alone write its whole settings file (a fifth of a
# megabyte, and two megabytes at the end) some 270 times.
set_property(TEST ${TEST_TARGET}_opengl APPEND PROPERTY ENVIRONMENT GTEST_FILTER=-CanvasWindow.*:CanvasColumnWindow.*:RichBlockWindow.*:MediaWindow.*:AudioTileSound.*:HTMLBlockLive.*:HTMLBlockLiveWindow.*:HTMLBlockLiveScaledWindow.*:PreviewLive.*:PreviewRestart.*:PreviewLiveWindow.*:WidgetStoreTest.*:InlineMarkdown.* QSG_RENDER_LOOP=basic)
# The person chips' hue is checked against an independent reckoning in Python.
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_FLOW_CHIP_HUE="${CMAKE_CURRENT_LIST_DIR}/flow_chip_hue.py")
# A mail block's mailto address is read back by Python's urllib.parse.
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_MAILTO_PARTS="${CMAKE_CURRENT_LIST_DIR}/mailto_parts.py")
# The repositories of the repository block's real-git tests.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_test_git)
# The media block's pictures from the web come from the widgets' TLS
# server on 127.0.0.1.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../widgets/CoverServer.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../widgets)
# The audio tile's sound, heard at the output of a sound server of the
# test's own.
tavro_test_real_sound(${TEST_TARGET} "AudioTileSound.*" WAITING)
