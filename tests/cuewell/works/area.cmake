# The folder look asks the real Anthropic client against a local fake of its
# API; the editor's views are drawn offscreen.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes)
# The editor's keyed window on a display of its own under the walk's window
# manager (openbox), drawn by OpenGL through Mesa's software driver;
# pictures of the screen are read back through xcb.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk/Desktop.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/walk)
pkg_check_modules(WORKS_TEST_X11 REQUIRED IMPORTED_TARGET xcb)
target_link_libraries(${TEST_TARGET} PRIVATE PkgConfig::WORKS_TEST_X11)
find_file(TAVRO_MESA_SWRAST swrast_dri.so
    PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri /usr/lib64/dri /usr/lib/dri NO_DEFAULT_PATH)
target_compile_definitions(${TEST_TARGET} PRIVATE TAVRO_MESA_SWRAST="${TAVRO_MESA_SWRAST}")
# The file dialogs, toolkit widgets, and the setup card with the work row open
# as real windows.
tavro_test_window_entry(${TEST_TARGET} window "WorkEditorWindow.*:WorkWindowByHand.*:DocumentPickersWindow.*:SetupCardByHand.*")
# The unpacking and scanning limits are tested on thousands of files: the
# program's tests run in two entries side by side.
tavro_test_shards(${TEST_TARGET} 2)
# The crafted documents are written by a script of the tests' own.
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_CRAFTED_DOCUMENTS="${CMAKE_CURRENT_LIST_DIR}/crafted_documents.py")
