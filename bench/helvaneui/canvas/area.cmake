# The canvas frame-time program draws HelvaneUI's QML in a real window and
# plays the pointer through the X server's test extension.
find_package(PkgConfig REQUIRED)
pkg_check_modules(CANVAS_BENCH_XTEST REQUIRED IMPORTED_TARGET xcb xcb-xtest)
target_link_libraries(${BENCH_TARGET} PRIVATE helvaneuiplugin Qt6::Quick Qt6::Qml PkgConfig::CANVAS_BENCH_XTEST)
