# The phone kit is drawn with the foundation's offscreen window, by the
# software renderer and again by the hardware one, whose rounded clip runs
# a shader; one test shows the frame in a real window under a window
# manager.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/OffscreenWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation)
include(${CMAKE_CURRENT_LIST_DIR}/../hardware_renderer.cmake)
