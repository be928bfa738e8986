# One digit typed into a float editor that regroups while typing, against the same
# key in a plain QLineEdit; and creating and destroying each editor class against
# the Qt control it is built on.
if(TARGET kel_editors)
  kel_add_bench(editors_bench UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/editors/NumEditKeyBench.cpp
                DEPENDS kel_editors)

  # Every editor header, so that a new editor class needs one line in the benchmark
  # and no include.
  file(GLOB KEL_EDITOR_HEADERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/editors/*.h)
  set(KEL_EDITOR_INCLUDES "#pragma once\n")
  foreach(header IN LISTS KEL_EDITOR_HEADERS)
    file(RELATIVE_PATH header ${PROJECT_SOURCE_DIR} ${header})
    string(APPEND KEL_EDITOR_INCLUDES "#include \"${header}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/KelEditorHeaders.h
       CONTENT "${KEL_EDITOR_INCLUDES}")
  kel_add_bench(editor_create_bench UI
                SOURCES ${CMAKE_CURRENT_LIST_DIR}/editors/EditorCreateBench.cpp
                DEPENDS kel_editors)
  target_include_directories(editor_create_bench PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)
endif()
