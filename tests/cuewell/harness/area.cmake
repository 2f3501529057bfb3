# The console modes run as the real program, started as a child without a
# display, against local fakes: Claude's API, a Claude tool on the search
# path (a script of this folder) and the test run's keyring.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_BINARY="$<TARGET_FILE:tavro>"
    TAVRO_HARNESS_FAKES="${CMAKE_CURRENT_LIST_DIR}")
add_dependencies(${TEST_TARGET} tavro)
# Its tests keep keys in the keyring.
tavro_test_needs_own_bus(${TEST_TARGET})
# The transcription check hears a recording in real time.
tavro_test_real_sound(${TEST_TARGET} "HearFile.ARecording*:HearFile.TheReadingEar*")
# The walks on a desktop start the program on an X server of their own with
# openbox and the test's tray host, one entry (and one server) for each, so
# no window manager or program of one walk meets the next; they read the
# program over the accessibility bus and move the pointer with XTest.
pkg_check_modules(HARNESS_X11 REQUIRED IMPORTED_TARGET xcb)
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp
    ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/AccessibleTree.cpp ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Looks.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::HARNESS_X11 Qt6::DBus)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_DRAG_SOURCE="$<TARGET_FILE:tavro_drag_source>")
add_dependencies(${TEST_TARGET} tavro_drag_source)
foreach(walk TalkNotchCheck FileDropped GiveWayWalk PlacementWalk SetupWalk Demonstration PanelReadout
        WindowWalk SeeThroughFilm ConnectShots BasicInputChecks)
    # The program draws with OpenGL through Mesa's software renderer.
    tavro_test_window_entry(${TEST_TARGET} desktop_${walk} "WalksOnDesktop.*${walk}*" PROCESSORS 2)
endforeach()
# The screen film runs the real program on an X server of its own, drawing
# with OpenGL, with a short narration spoken by the program's voice tool,
# and reads the film back with ffprobe.
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MAKE_VOICE="$<TARGET_FILE:make-voice>")
add_dependencies(${TEST_TARGET} make-voice)
# The program draws and reads back every frame while ffmpeg encodes them.
tavro_test_window_entry(${TEST_TARGET} desktop_ScreenFilm "ScreenFilmOnDesktop.*" PROCESSORS 2)
# The film's recorder draws a busy scene with OpenGL through Mesa on an X
# server of its own, on a render thread beside the GUI thread and the writer.
find_file(TAVRO_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TAVRO_MESA_SWRAST}")
target_link_libraries(${TEST_TARGET} PRIVATE ${CMAKE_DL_LIBS})
tavro_test_window_entry(${TEST_TARGET} desktop_FilmRecorder "FilmRecorder.*" PROCESSORS 3)
# The deck-to-talk scenario runs the real program on an X server of its own
# with a deck of two slides and the stage on the screen.
tavro_test_window_entry(${TEST_TARGET} desktop_DeckToTalk "DeckToTalkOnDesktop.*" PROCESSORS 2)
# Its card branch pictures the talk's and the works' views and reads a
# folder of documents made with the works tests' helpers; the intake reads
# a presentation the deck tests' helper has LibreOffice save.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/talks/DeckFiles.cpp
    ${CMAKE_SOURCE_DIR}/tests/cuewell/works/WorksFixture.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/talks
    ${CMAKE_SOURCE_DIR}/tests/cuewell/works)
tavro_test_window_entry(${TEST_TARGET} desktop_DeckCard "DeckCardOnDesktop.*" PROCESSORS 2)
# The flow editor's checks and its rehearsal out loud, whose recordings the
# real recogniser hears as they are fed.
tavro_test_window_entry(${TEST_TARGET} desktop_Editor "EditorOnDesktop.*" PROCESSORS 3)
# The stage run reads a talk against the real prompter: the recogniser hears
# the recordings fed to it in real time, and the program hears the other
# side of the call that paplay plays into the test run's null sink, the
# default output, so it takes its turn on that server.
tavro_test_real_sound(${TEST_TARGET} "StageRunOnDesktop.*" NAME desktop_StageRun SHARED_SERVER PROCESSORS 2)
set_property(TEST ${TEST_TARGET}_desktop_StageRun APPEND PROPERTY ENVIRONMENT QT_QPA_PLATFORM=xcb
    TAVRO_OWN_DISPLAY=1)
set_property(TEST ${TEST_TARGET}_desktop_StageRun APPEND PROPERTY LABELS display)
