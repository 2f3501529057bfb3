# Some tests start a real fake agent as a child process, installed in the
# test home as the agents' tests install it.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/ai/FakeAgents.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/ai)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_FAKE_AGENTS="${CMAKE_SOURCE_DIR}/tests/fakes/agents")
# The answer stream is also fed by a real API-key client over a local socket.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
# The session heard and followed through sound servers, in real time.
tavro_test_real_sound(${TEST_TARGET} "*OnSoundServer*")
# The renders of every setup card and of the panel, one test per look, take
# most of the program's time: its tests run in four entries side by side,
# each keeping keys in the keychain of a session bus of its own.
tavro_test_needs_own_bus(${TEST_TARGET})
tavro_test_shards(${TEST_TARGET} 4)
# The panel's renders again under OpenGL (the offscreen platform's GLX on the
# test run's X display), the renderer the app draws with on a real driver;
# the pictures of each run are kept apart. The render loop draws on the GUI
# thread, so the tests' stepped clock drives its animations.
find_file(TAVRO_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TAVRO_MESA_SWRAST}")
target_link_libraries(${TEST_TARGET} PRIVATE ${CMAKE_DL_LIBS})
add_test(NAME ${TEST_TARGET}_opengl COMMAND ${TEST_TARGET} --gtest_filter=PanelRender*:PanelLooks*:SetupCardRender*:SetupCardLooks*)
set_tests_properties(${TEST_TARGET}_opengl PROPERTIES TIMEOUT 600 LABELS display
    ENVIRONMENT "TAVRO_QUICK_RENDERER=opengl;TAVRO_OWN_BUS=1;QSG_RENDER_LOOP=basic")
# The panel's curved edges, its outline's cut and the setup card's one-line
# focus note under OpenGL at twice the pixels, as on a 2x screen: in a window on the test run's X display, as the
# offscreen platform draws only the window's size in points into its GLX
# surface.
add_test(NAME ${TEST_TARGET}_opengl_2x COMMAND ${TEST_TARGET}
    --gtest_filter=PanelRender.ThePanelsCurvedEdgesAreSmooth:PanelRender.NothingIsDrawnPastTheOutlineWhileThePanelOpens:SetupCardRender.TheFocusNoteShowsWholeOnOneLine)
set_tests_properties(${TEST_TARGET}_opengl_2x PROPERTIES TIMEOUT 120 LABELS display
    ENVIRONMENT "QT_QPA_PLATFORM=xcb;TAVRO_QUICK_RENDERER=opengl;TAVRO_OWN_BUS=1;QSG_RENDER_LOOP=basic;QT_SCALE_FACTOR=2")
