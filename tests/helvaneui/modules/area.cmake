# Loads every QML file of both modules, the application's too.
target_link_libraries(${TEST_TARGET} PRIVATE cuewell_ui cuewell_uiplugin)
