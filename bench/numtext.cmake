# Number text against the fastest library paths, measured in the same binary.
kel_add_bench(numtext_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/numtext/NumTextBench.cpp
              DEPENDS kel_numtext)
