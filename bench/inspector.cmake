# The inspector at 1,000 to 100,000 rows beside a QTreeWidget with the same rows.
kel_add_bench(inspector_bench UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/inspector/InspectorBench.cpp
              DEPENDS kel_inspector)

# The demo's start to its first painted frame against an empty QWidget program doing
# the same, each a fresh process timed on the wall clock.
add_executable(kel_empty_window ${CMAKE_CURRENT_LIST_DIR}/inspector/EmptyWindow.cpp)
target_link_libraries(kel_empty_window PRIVATE Qt6::Widgets)
target_include_directories(kel_empty_window PRIVATE ${PROJECT_SOURCE_DIR})
kel_warnings(kel_empty_window)
kel_add_bench(startup_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/inspector/StartupBench.cpp)
add_dependencies(startup_bench InspectorBarKelEditors kel_empty_window)
target_compile_definitions(startup_bench PRIVATE
  KEL_DEMO_EXE="$<TARGET_FILE:InspectorBarKelEditors>"
  KEL_EMPTY_WINDOW_EXE="$<TARGET_FILE:kel_empty_window>")
