# The settings store's files and paths: INI files and the registry stand-in's file
# of arbitrary bytes, and the path macros over arbitrary text.
kel_add_fuzzer(ini_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/ini_file.cpp DEPENDS kel_platform)
kel_add_fuzzer(registry_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/registry_file.cpp
               DEPENDS kel_platform)
kel_add_fuzzer(path_macros SOURCES ${CMAKE_CURRENT_LIST_DIR}/path_macros.cpp
               DEPENDS kel_uisettings_store)
# The UI controller's settings loader over arbitrary INI text.
kel_add_fuzzer(uisettings_load SOURCES ${CMAKE_CURRENT_LIST_DIR}/uisettings_load.cpp
  DEPENDS kel_uisettings)
