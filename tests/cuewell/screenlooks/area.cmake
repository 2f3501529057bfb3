# The screen looks are taken of a real X display. Another program's window,
# painted in colours the tests choose, is what the screen shows.
tavro_test_needs_display(${TEST_TARGET})

get_target_property(screenlooks_sources ${TEST_TARGET} SOURCES)
list(FILTER screenlooks_sources EXCLUDE REGEX "/painter/")
set_property(TARGET ${TEST_TARGET} PROPERTY SOURCES ${screenlooks_sources})

add_executable(cuewell_screenlooks_painter ${CMAKE_CURRENT_LIST_DIR}/painter/ScreenPainter.cpp)
target_link_libraries(cuewell_screenlooks_painter PRIVATE Qt6::Gui)
add_dependencies(${TEST_TARGET} cuewell_screenlooks_painter)
target_compile_definitions(${TEST_TARGET} PRIVATE
    TAVRO_SCREEN_PAINTER="$<TARGET_FILE:cuewell_screenlooks_painter>")

# The session under test answers through the prompter tests' fake back-ends.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/prompter/FakeBackEnds.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_SOURCE_DIR}/tests/cuewell/prompter)
