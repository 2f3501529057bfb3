# The widgets are drawn with the foundation's offscreen window, by the
# software renderer and again by the hardware one.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation/OffscreenWindow.cpp)
target_include_directories(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../foundation)
include(${CMAKE_CURRENT_LIST_DIR}/../hardware_renderer.cmake)
