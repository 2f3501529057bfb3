# Recording what the test run's sound server plays.
tavro_test_real_sound(${TEST_TARGET} "PulseRecordStreamTest.*" SHARED_SERVER WAITING)
