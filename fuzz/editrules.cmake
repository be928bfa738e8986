# The number editors' typing rules over any text and selection.
if(TARGET kel_editrules)
  kel_add_fuzzer(edit_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/edit_rules.cpp DEPENDS kel_editrules)
endif()
