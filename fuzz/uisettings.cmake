# The UI controller's settings loader over arbitrary INI text.
if(TARGET kel_uisettings)
  kel_add_fuzzer(uisettings_load SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/uisettings_load.cpp
    DEPENDS kel_uisettings)
endif()
