# The Chat page's frame-time benchmark draws HelvaneUI's QML in a real window.
target_link_libraries(${BENCH_TARGET} PRIVATE helvaneuiplugin Qt6::Quick Qt6::Qml)
