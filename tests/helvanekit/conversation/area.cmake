# The list view test renders QML, which the core-only program of this area
# cannot: it is a program of its own with Qt Quick and a GUI application.
get_target_property(conversation_sources ${TEST_TARGET} SOURCES)
list(FILTER conversation_sources EXCLUDE REGEX "/view/")
set_property(TARGET ${TEST_TARGET} PROPERTY SOURCES ${conversation_sources})

find_package(Qt6 REQUIRED COMPONENTS Quick)
add_executable(helvanekit_conversation_view_tests
    ${CMAKE_CURRENT_LIST_DIR}/view/MessagesViewTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/view/ViewTestMain.cpp)
tavro_strict(helvanekit_conversation_view_tests)
target_include_directories(helvanekit_conversation_view_tests PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(helvanekit_conversation_view_tests PRIVATE
    helvanekit tavro_test_support Qt6::Quick GTest::gtest)
add_test(NAME helvanekit_conversation_view_tests COMMAND helvanekit_conversation_view_tests)
set_tests_properties(helvanekit_conversation_view_tests PROPERTIES TIMEOUT 300 ENVIRONMENT QT_QPA_PLATFORM=offscreen)
