# The inspector paints and lays out only what shows: a panel of 10,000 rows against
# one of 30 in the same view. And the demo's start to its first painted frame
# against an empty QWidget program doing the same.
add_executable(kel_empty_window ${CMAKE_CURRENT_LIST_DIR}/inspector/EmptyWindow.cpp)
target_link_libraries(kel_empty_window PRIVATE Qt6::Widgets)
kel_warnings(kel_empty_window)

kel_add_bench(inspector_bench UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/inspector/InspectorBench.cpp
              DEPENDS kel_inspector)
if(TARGET InspectorBarKelEditors)
  add_dependencies(inspector_bench InspectorBarKelEditors kel_empty_window)
  target_compile_definitions(inspector_bench PRIVATE
    KEL_DEMO_EXE="$<TARGET_FILE:InspectorBarKelEditors>"
    KEL_EMPTY_WINDOW_EXE="$<TARGET_FILE:kel_empty_window>")
endif()
