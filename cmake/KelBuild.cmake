# Shared build rules: Qt, warnings, precompiled headers, sanitizers, fuzzing.

# The fuzz build needs Gui and Widgets too: the settings loader it fuzzes belongs to
# the UI controller.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
if(NOT KEL_FUZZ)
  # UiPlugin (Debian qt6-tools-dev): the Designer plugin and its test.
  find_package(Qt6 REQUIRED COMPONENTS Test UiPlugin)
  find_package(GTest REQUIRED)
endif()
set(CMAKE_AUTOMOC ON)

# Shared libraries, as Qt's own, unless asked otherwise; the fuzz build links its
# targets statically, which keeps every call of the fuzzed code a direct one.
if(KEL_FUZZ)
  set(BUILD_SHARED_LIBS OFF)
else()
  option(BUILD_SHARED_LIBS "Build the libraries as shared libraries" ON)
endif()
set(KEL_GENERATED_INCLUDEDIR ${PROJECT_BINARY_DIR}/include)

add_compile_definitions(QT_NO_CONTEXTLESS_CONNECT QT_NO_FOREACH
                        QT_RESTRICTED_CAST_FROM_ASCII QT_NO_KEYWORDS)

if(KEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KEL_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined
                      -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(KEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(KEL_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

function(kel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# One precompiled header per kind of target keeps a clean two-core build quick.
set(KEL_PCH_CORE <QString> <QStringList> <QChar> <QLocale> <QList> <QObject> <QPointer>
                 <QDateTime> <QDir> <QFile> <memory> <functional> <vector> <string> <cstdint>)
set(KEL_PCH_UI ${KEL_PCH_CORE} <QWidget> <QLineEdit> <QComboBox> <QPainter> <QPalette>
               <QKeyEvent> <QApplication>)

# kel_add_library(name [UI] [EXPORT Name] SOURCES ... DEPENDS ...)
# EXPORT Name: the library is installed and known to other projects as
# KelEditors::Name (cmake/KelPackage.cmake), shared unless BUILD_SHARED_LIBS is off.
# Only what its headers mark with KEL_<NAME>_EXPORT (from the generated
# "<folder>/Kel<Name>Export.h") is visible outside it. A library without EXPORT is
# a static part of the program that links it.
function(kel_add_library name)
  cmake_parse_arguments(ARG "UI" "EXPORT" "SOURCES;DEPENDS" ${ARGN})
  if(ARG_EXPORT)
    add_library(${name} ${ARG_SOURCES})
    list(GET ARG_SOURCES 0 first_source)
    kel_export_macro(${name} ${ARG_EXPORT} ${first_source})
    kel_export_library(${name} ${ARG_EXPORT})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  if(ARG_UI)
    target_link_libraries(${name} PUBLIC Qt6::Widgets ${ARG_DEPENDS})
    target_precompile_headers(${name} PRIVATE ${KEL_PCH_UI})
  else()
    target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPENDS})
    target_precompile_headers(${name} PRIVATE ${KEL_PCH_CORE})
  endif()
  kel_warnings(${name})
endfunction()

# The export header of library target Name ("editors/KelEditorsExport.h" for
# Editors), made in the build tree and installed with the folder's headers; hidden
# visibility, so that the library's inner workings stay its own; the version of
# its file names (libkel_editors.so.5).
function(kel_export_macro target name source)
  string(TOUPPER "KEL_${name}" KEL_EXPORT_BASE)
  set(KEL_EXPORT_LIBRARY ${name})
  # The folder of the library's sources, which is that of its headers.
  get_filename_component(source_dir ${source} ABSOLUTE)
  get_filename_component(source_dir ${source_dir} DIRECTORY)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${source_dir})
  set(header ${KEL_GENERATED_INCLUDEDIR}/${folder}/Kel${name}Export.h)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/KelExport.h.in ${header} @ONLY)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${KEL_GENERATED_INCLUDEDIR}>)
  target_sources(${target} PRIVATE ${header})
  set_property(GLOBAL APPEND PROPERTY KEL_EXPORT_HEADERS "${folder}|${header}")
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_compile_definitions(${target} PUBLIC ${KEL_EXPORT_BASE}_STATIC)
  else()
    target_compile_definitions(${target} PRIVATE ${KEL_EXPORT_BASE}_BUILDING)
    # Hidden visibility keeps our own code in; the map also keeps in the template
    # code of Qt and the standard library that the compiler exports by default.
    target_link_options(${target} PRIVATE
      "LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/KelExports.map"
      "LINKER:-Bsymbolic-functions")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
      ${PROJECT_SOURCE_DIR}/cmake/KelExports.map)
  endif()
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
    INSTALL_RPATH "$ORIGIN")
endfunction()

# kel_add_test(name [UI] SOURCES ... DEPENDS ...): one GoogleTest binary per layer.
# UI binaries run offscreen with a real QApplication from the shared test main.
function(kel_add_test name)
  cmake_parse_arguments(ARG "UI" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_UI)
    target_link_libraries(${name} PRIVATE kel_test_main_ui ${ARG_DEPENDS})
    target_precompile_headers(${name} PRIVATE ${KEL_PCH_UI} <gtest/gtest.h>)
  else()
    target_link_libraries(${name} PRIVATE kel_test_main_core ${ARG_DEPENDS})
    target_precompile_headers(${name} PRIVATE ${KEL_PCH_CORE} <gtest/gtest.h>)
  endif()
  kel_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;TZ=UTC"
    LABELS unit)
endfunction()

# kel_add_fuzzer(name SOURCES ... DEPENDS ...)
# The target source defines LLVMFuzzerTestOneInput. In the fuzz build it becomes a
# libFuzzer executable with a <name>_fuzz test; in every build a <name>_replay test
# runs the committed seeds (fuzz/corpus/<name>) through a plain main.
function(kel_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  set(seeds ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  if(KEL_FUZZ)
    add_executable(${name}_fuzzer ${ARG_SOURCES})
    target_link_libraries(${name}_fuzzer PRIVATE ${ARG_DEPENDS})
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    set(corpus ${CMAKE_CURRENT_BINARY_DIR}/corpus/${name})
    file(MAKE_DIRECTORY ${corpus})
    add_test(NAME ${name}_fuzz
      COMMAND ${name}_fuzzer -max_total_time=30 -timeout=5 -rss_limit_mb=2048
              -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/ ${corpus} ${seeds})
    # AddressSanitizer records no allocation stacks in the short runs: taking one
    # for every allocation costs a third of an allocating target's speed, and a
    # fault found replays with whole stacks through <name>_replay in the
    # sanitizer build.
    set_tests_properties(${name}_fuzz PROPERTIES LABELS fuzz
      ENVIRONMENT "LC_ALL=C.UTF-8;TZ=UTC;ASAN_OPTIONS=malloc_context_size=0")
  else()
    add_executable(${name}_replay ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
    target_link_libraries(${name}_replay PRIVATE ${ARG_DEPENDS})
    add_test(NAME ${name}_replay COMMAND ${name}_replay ${seeds})
    set_tests_properties(${name}_replay PROPERTIES LABELS replay
      ENVIRONMENT "LC_ALL=C.UTF-8;TZ=UTC")
  endif()
endfunction()
