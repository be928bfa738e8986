# One digit typed into a float editor that regroups while typing, against the same
# key in a plain QLineEdit.
if(TARGET kel_editors)
  kel_add_bench(editors_bench UI SOURCES ${CMAKE_CURRENT_LIST_DIR}/editors/NumEditKeyBench.cpp
                DEPENDS kel_editors)
endif()
