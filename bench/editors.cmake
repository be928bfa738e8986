# One digit typed into a float editor that regroups while typing, against the same
# key in a plain QLineEdit; and creating and destroying every editor class against
# the Qt control of its kind.
kel_add_bench(editors_bench UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/editors/NumEditKeyBench.cpp
              DEPENDS kel_editors)
kel_add_bench(editor_create_bench UI
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/editors/EditorCreateBench.cpp
              DEPENDS kel_editors)
