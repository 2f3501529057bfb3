# Compiler settings shared by every target of our own.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# lld links a sanitizer test program several times faster than GNU ld,
# which spends most of the link copying debug sections; the link is a third
# of a cold test build.
include(CheckLinkerFlag)
option(TAVRO_FAST_LINKER "Link with lld when it is installed" ON)
if(TAVRO_FAST_LINKER)
    check_linker_flag(CXX -fuse-ld=lld TAVRO_HAS_LLD)
    if(TAVRO_HAS_LLD)
        add_link_options(-fuse-ld=lld)
    endif()
endif()

# A unity build includes each source by its full path, which would put the
# tree's location into __FILE__ and keep other clones from sharing the
# compiler cache.
add_compile_options(-fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=)

if(TAVRO_SANITIZE)
    # Undefined behaviour stops the program at a trap instruction instead of
    # calling the sanitizer's runtime with a record of each check: those
    # records (a source location and type names for every pointer use, in
    # every inline function of every header, kept once per translation unit)
    # were most of a test program's 100 MB of data, which each program start
    # loaded and each leak check at exit scanned. AddressSanitizer reports the
    # trap (handle_sigill, set by scripts/test) with the stack and the line of
    # the failed check. The dynamic type check (vptr) has no trapping form.
    add_compile_options(-fsanitize=address,undefined -fsanitize-undefined-trap-on-error -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address)
    # The compiler collects the garbage of its own heap each time the heap
    # has doubled, from 128 MB on. From 1 GB on, a sanitizer unit compiles 6
    # to 11% faster for an eighth to a sixth more memory (2.0 GB instead of
    # 1.7 for a unit of the test programs, 3.2 instead of 2.8 for the
    # product's largest); the code it makes is the same.
    add_compile_options(--param=ggc-min-heapsize=1048576)
    # A sanitizer program is a few hundred megabytes; as a position-independent
    # executable it spends a third of a second at each start relocating
    # millions of addresses, and the tests start hundreds of programs.
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
    # The sanitizers' reports need function names and lines, which line
    # tables give; describing every type and local of every inlined template
    # made a tenth of the compile and a third of the objects' size, which
    # each link then copied. TAVRO_FULL_DEBUG_INFO=ON keeps them for a
    # debugger session that reads locals.
    option(TAVRO_FULL_DEBUG_INFO "Full debug information in the sanitizer build" OFF)
    if(NOT TAVRO_FULL_DEBUG_INFO)
        add_compile_options(-g1)
    endif()
endif()

# Warnings are errors on our own code only; Qt's generated sources and
# third-party headers are left alone.
function(tavro_strict target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    # In a unity build each source is #included into a batch file, so GCC
    # takes a type in a source's anonymous namespace for one declared in a
    # header and warns when it is part of another type (a coroutine's frame).
    # The warning guards against ODR faults across sources, which the batch
    # cannot cause.
    if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    # Qt's strict macros on product code: no silent conversions between
    # bytes, text and addresses, no narrowing through connect(), no
    # Q_FOREACH. Test code (TAVRO_TEST_CODE) keeps its literal-heavy fixtures.
    if(NOT TAVRO_TEST_CODE)
        target_compile_definitions(${target} PRIVATE
            QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_URL_CAST_FROM_STRING
            QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_FOREACH)
    endif()
    # g++ 12's optimiser reports std::variant and std::optional members as
    # "maybe uninitialized" where they cannot be (a known false positive at
    # -O2 and above); it stays a warning there instead of failing the build.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Wno-error=maybe-uninitialized>)
    endif()
endfunction()

# Sources of a module: every .cpp/.h under its area folders, except QML
# files, which the module registers separately.
function(tavro_collect_sources out_var root)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
        ${root}/*.cpp ${root}/*.h)
    set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# QML files of a module, as paths relative to its root (qt_add_qml_module
# wants them relative to the calling directory).
function(tavro_collect_qml out_var root)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*.qml)
    list(SORT found)
    set(${out_var} ${found} PARENT_SCOPE)
endfunction()

# Precompiled headers: the standard library, Qt, QCoro and Google Test
# headers that nearly every source includes are parsed once instead of once
# per batch of the unity build (they are nine tenths of a batch's lines and
# a tenth to a sixth of its time). Only system headers are listed, so the
# precompiled header is the same in every clone and worktree and the
# compiler cache shares it; only in the unity build, so a file-by-file build
# (TAVRO_UNITY_BATCH=1) still finds a source that misses an include.
set(TAVRO_PRECOMPILED_CORE
    <algorithm> <array> <chrono> <functional> <memory> <mutex> <optional> <utility> <variant> <vector>
    <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QList>
    <QObject> <QPointer> <QSet> <QString> <QStringList> <QUrl> <QVariant> <QCoro/QCoroTask>)
set(TAVRO_PRECOMPILED_GUI
    <QColor> <QGuiApplication> <QImage> <QQmlEngine> <QQuickItem> <QQuickWindow> <QtQml/qqmlregistration.h>)
set(TAVRO_PRECOMPILED_TESTS <gtest/gtest.h> <QSignalSpy> <QTemporaryDir>)

# tavro_precompile(target [GUI] [TESTS]) makes the target's precompiled
# header, with the GUI headers (for a target that links Qt Quick) and the
# test headers; tavro_precompile(target REUSE_FROM other) uses the other's.
# The compiler refuses a precompiled header made with a macro the user lacks
# or with other options: a target reuses one only from a target whose
# compile definitions are a part of its own (it links what the other links,
# with the same strictness), and a source with compile options of its own is
# marked SKIP_PRECOMPILE_HEADERS.
function(tavro_precompile target)
    cmake_parse_arguments(PARSE_ARGV 1 precompiled "GUI;TESTS" "REUSE_FROM" "")
    if(NOT CMAKE_UNITY_BUILD)
        return()
    endif()
    if(precompiled_REUSE_FROM)
        target_precompile_headers(${target} REUSE_FROM ${precompiled_REUSE_FROM})
        return()
    endif()
    set(headers ${TAVRO_PRECOMPILED_CORE})
    if(precompiled_GUI)
        list(APPEND headers ${TAVRO_PRECOMPILED_GUI})
    endif()
    if(precompiled_TESTS)
        list(APPEND headers ${TAVRO_PRECOMPILED_TESTS})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# moc's output of a target whose headers declare no QObject (a test program,
# whose test objects are in its sources and get their moc output included
# there) is a file with no code in it. Loading the precompiled header, some
# 200 MB under the sanitizers, is all its compile does: over a second per
# program, against a twentieth without it.
function(tavro_skip_precompiled_moc target)
    if(NOT CMAKE_UNITY_BUILD)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.h$")
            file(STRINGS ${source} declarations REGEX "Q_(OBJECT|GADGET|NAMESPACE)")
            if(declarations)
                return()
            endif()
        endif()
    endforeach()
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp PROPERTIES
        SKIP_PRECOMPILE_HEADERS ON)
endfunction()
