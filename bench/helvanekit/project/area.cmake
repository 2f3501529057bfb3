# The tiles are decoded and drawn by the application's image codec.
target_link_libraries(${BENCH_TARGET} PRIVATE platform_app)
