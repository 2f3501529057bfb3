# The prompter's real panel window on the test run's X display, read back
# through a connection of the test's own.
pkg_check_modules(PROMPTER_PANEL_TEST_X11 REQUIRED IMPORTED_TARGET xcb xcb-shape)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::PROMPTER_PANEL_TEST_X11)
tavro_test_needs_display(${TEST_TARGET})
# Mesa's software driver, which the test keeps loaded (see KeepGlDriver.cpp).
find_file(TAVRO_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TAVRO_MESA_SWRAST}")
target_link_libraries(${TEST_TARGET} PRIVATE ${CMAKE_DL_LIBS})
# The panel's stillness again with Qt Quick's software renderer, which the
# app chooses where OpenGL would draw on the processor.
add_test(NAME ${TEST_TARGET}_software COMMAND ${TEST_TARGET} --gtest_filter=PanelStillness.*)
set_tests_properties(${TEST_TARGET}_software PROPERTIES LABELS display
    ENVIRONMENT "QT_QUICK_BACKEND=software;QT_QPA_PLATFORM=xcb;TAVRO_OWN_DISPLAY=1")
# The first click on a panel under the walk's window manager (openbox), with
# a window of another X client in front.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp
    ${CMAKE_SOURCE_DIR}/tests/platform/panelwindow/SecondClient.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk
    ${CMAKE_SOURCE_DIR}/tests/platform/panelwindow)
pkg_check_modules(PANEL_FIRST_CLICK_X11 REQUIRED IMPORTED_TARGET xcb-xtest)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::PANEL_FIRST_CLICK_X11)
# The voice button in a panel over the narrator of a sound server of the
# test's own: the narration the build speaks, and the monitor recording of
# the narrator's tests.
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/onboarding)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_VOICE_FOLDER="${TAVRO_VOICE_FOLDER}")
add_dependencies(${TEST_TARGET} narration)
tavro_test_real_sound(${TEST_TARGET} "VoicePanel.*" WAITING)
# The panel under openbox while the monitors of the entry's own X server are
# resized, switched off and on with xrandr, drawn by OpenGL on a render
# thread as the app draws.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/platform/panelwindow/ScreenArrangement.cpp)
tavro_test_window_entry(${TEST_TARGET} screens "PanelAcrossScreens.*" OPENGL THREADED)
tavro_test_needs_two_monitors(${TEST_TARGET}_screens)
# The same while the window manager is held still, on a server of its own.
tavro_test_window_entry(${TEST_TARGET} screens_busy "PanelUnderABusyWindowManager.*" OPENGL THREADED)
tavro_test_needs_two_monitors(${TEST_TARGET}_screens_busy)
# The panel's keyboard under openbox with windows of other programs, drawn by
# OpenGL on a render thread as the app draws.
tavro_test_window_entry(${TEST_TARGET} keyboard
    "PrompterPanelMenu.*:PrompterPanelWindowGone.*:PrompterPanelOffers.*" OPENGL THREADED)
