# The connect model tries keys against a local fake of the providers' APIs
# and keeps them in the test run's Secret Service; the settings window opens
# on the test run's X display.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_fakes Qt6::HttpServer)
tavro_test_needs_display(${TEST_TARGET})
# The global shortcuts are tried on that display beside a second client that
# presses keys with XTest and takes keys of its own.
target_link_libraries(${TEST_TARGET} PRIVATE tavro_test_keyboard)
