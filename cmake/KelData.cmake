# Reference data that programs read at run time (data/README.md). A build tree
# keeps a copy at its top (build/data), an install tree in KEL_INSTALL_DATADIR;
# the platform looks in both, relative to the running program
# (platform/KelInstall.cpp), so that neither depends on the current directory.
include(GNUInstallDirs)
set(KEL_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/kelqal)
# The way from the programs' folder to the data folder of an install tree.
file(RELATIVE_PATH KEL_DATA_FROM_BINDIR ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${KEL_INSTALL_DATADIR})

set(KEL_RUNTIME_DATA_FILES kelcountry.xml)
foreach(file IN LISTS KEL_RUNTIME_DATA_FILES)
  configure_file(${PROJECT_SOURCE_DIR}/data/${file} ${PROJECT_BINARY_DIR}/data/${file} COPYONLY)
  install(FILES ${PROJECT_SOURCE_DIR}/data/${file} DESTINATION ${KEL_INSTALL_DATADIR})
endforeach()
# The data's sources and licences go with it; the Unicode licence covers the zone
# map compiled into the library.
install(FILES ${PROJECT_SOURCE_DIR}/data/README.md ${PROJECT_SOURCE_DIR}/data/LICENSE-Unicode.txt
        DESTINATION ${KEL_INSTALL_DATADIR})
