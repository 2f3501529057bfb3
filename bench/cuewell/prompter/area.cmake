# The panel cases draw the prompter's real panel window with the view's QML
# modules.
target_link_libraries(${BENCH_TARGET} PRIVATE cuewell_uiplugin helvaneuiplugin Qt6::Quick Qt6::Qml Qt6::Widgets)
