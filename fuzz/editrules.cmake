# The number editors' typing rules over any text and selection.
kel_add_fuzzer(edit_rules SOURCES ${CMAKE_CURRENT_LIST_DIR}/edit_rules.cpp DEPENDS kel_editrules)
