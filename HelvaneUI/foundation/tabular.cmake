# The equal-width digits face, "Inter Tabular": each Inter weight the views
# use, with its "tnum" forms made the default by fontTools at build time
# (Qt 6.4 cannot switch font features), read as ":/fonts/InterTabular-*.otf".
find_program(TAVRO_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(tabular_script ${CMAKE_CURRENT_SOURCE_DIR}/foundation/tabular_face.py)
set(tabular_faces)
foreach(weight Regular Medium SemiBold Bold)
    set(source /usr/share/fonts/opentype/inter/Inter-${weight}.otf)
    set(face ${CMAKE_CURRENT_BINARY_DIR}/fonts/InterTabular-${weight}.otf)
    add_custom_command(OUTPUT ${face}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fonts
        COMMAND ${TAVRO_SYSTEM_PYTHON} ${tabular_script} ${source} ${face}
        DEPENDS ${tabular_script} ${source}
        COMMENT "Making the equal-width digits face InterTabular-${weight}.otf"
        VERBATIM)
    list(APPEND tabular_faces ${face})
endforeach()
set_source_files_properties(${tabular_faces} PROPERTIES GENERATED TRUE)
qt_add_resources(helvaneui helvaneui_tabular_faces PREFIX /fonts BASE ${CMAKE_CURRENT_BINARY_DIR}/fonts
    FILES ${tabular_faces})
