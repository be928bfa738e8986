# Saving and loading the UI controller's 97 settings through each kind of settings
# store, beside QSettings writing and reading the same keys in an INI file.
kel_add_bench(uisettings_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/uisettings/StoreBench.cpp
              DEPENDS kel_uisettings)
