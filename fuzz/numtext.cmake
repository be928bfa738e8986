# Number text and value types. The float targets compare the fast routines with the
# plain reference versions kept in the test tree.
set(KEL_NUMTEXT_REFERENCE ${PROJECT_SOURCE_DIR}/tests/support/reference/KelNumTextReference.cpp)
foreach(target float_text float_format int_text hex_text ip_text regroup_text)
  kel_add_fuzzer(${target}
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp ${KEL_NUMTEXT_REFERENCE}
    DEPENDS kel_numtext)
endforeach()
kel_add_fuzzer(fraction_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/fraction_text.cpp
               DEPENDS kel_values)
