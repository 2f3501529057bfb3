# The deck reader's tests make their presentations with the works tests'
# archive helpers (Debian's zip, Python's zipfile) and crafted archives, and
# run the real unzip on them.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/works/WorksFixture.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/works)
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_CRAFTED_DOCUMENTS="${CMAKE_SOURCE_DIR}/tests/cuewell/works/crafted_documents.py")
# The tests of the real LibreOffice (a few seconds each: it saves the decks
# and converts them) run as an entry of their own, beside the others.
tavro_test_entry(${TEST_TARGET} libreoffice
    "PowerPointFileTest.ADeckSavedByLibreOfficeImpress:LibreOfficeTest.TheReal*:DeckReadingTest.ADeckSaved*:DeckReadingTest.AFortySlide*")
# The stage's window tests run on an X server of their own under openbox,
# drawn with OpenGL (Mesa), with the walk's desktop: XTest keys and pictures
# of the screen taken from the X server.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk)
pkg_check_modules(TALKS_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::TALKS_X11)
tavro_test_window_entry(${TEST_TARGET} desktop "StageDesktopTest.*:StageOpeningTest.*:FlowEditorDesktopTest.*:DeckCardDesktopTest.*"
    OPENGL ENVIRONMENT QSG_RHI_BACKEND=opengl)
# The stage beside the speaker's notes: an X server with the computer's own
# panel and an external display.
tavro_test_entry(${TEST_TARGET} two_monitors "StageTwoMonitorsTest.*")
tavro_test_needs_two_monitors(${TEST_TARGET}_two_monitors)
set_property(TEST ${TEST_TARGET}_two_monitors APPEND PROPERTY ENVIRONMENT TAVRO_QUICK_RENDERER=opengl QSG_RHI_BACKEND=opengl)
find_file(TALKS_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/x86_64-linux-gnu/dri /usr/lib/aarch64-linux-gnu/dri /usr/lib/dri REQUIRED NO_DEFAULT_PATH)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TALKS_MESA_SWRAST}")
# A fading slide offscreen under the hardware renderer, which alone draws a
# fading slide as one picture; the offscreen platform reaches OpenGL through
# GLX on the run's X display, and the test steps the animations, so they run
# on the GUI thread's render loop.
tavro_test_entry(${TEST_TARGET} fade "StageFadeTest.*")
set_property(TEST ${TEST_TARGET}_fade APPEND PROPERTY ENVIRONMENT TAVRO_QUICK_RENDERER=opengl QSG_RENDER_LOOP=basic)
set_property(TEST ${TEST_TARGET}_fade APPEND PROPERTY LABELS display)
# The slide keys press the right arrow through XTest on an X server of the
# program's own, into windows of a second client that plays the window
# manager's part.
tavro_test_window_entry(${TEST_TARGET} keys "SlideKeysDisplay.*")
# The talk's road test writes a flow through Claude's API client, served by
# the fake streaming server on 127.0.0.1.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
# A rehearsal heard through a sound server of its own, in real time.
tavro_test_real_sound(${TEST_TARGET} "RehearsalOnSoundServer.*")
# The flow editor's views are drawn in real windows of the test run's
# display by the setup's scene helpers.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/settings/SettingsScene.cpp
    ${CMAKE_SOURCE_DIR}/tests/cuewell/onboarding/SetupScene.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/settings
    ${CMAKE_SOURCE_DIR}/tests/cuewell/onboarding)
target_link_libraries(${TEST_TARGET} PRIVATE Qt6::Test)
