# The installable package. `cmake --install` puts the libraries, their headers, the
# data files (cmake/KelData.cmake) and a KelEditors package under the prefix, so
# that another project needs only
#     find_package(KelEditors 5.6 REQUIRED)
#     target_link_libraries(app PRIVATE KelEditors::Editors)
# The headers keep the folders they are included by ("editors/KelQalNumEdit.h").
# pkg-config finds the same libraries as kel-editors (cmake/kel-editors.pc.in).

# On a multiarch system (Debian and its kin) the libraries go where the system's
# own are, lib/<triplet>, whatever the prefix: that is where the loader looks under
# /usr and /usr/local, and where Qt's plugin folder is, which Designer searches.
if(NOT DEFINED CMAKE_INSTALL_LIBDIR AND CMAKE_LIBRARY_ARCHITECTURE)
  set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE}
      CACHE PATH "Object code libraries (lib/${CMAKE_LIBRARY_ARCHITECTURE})")
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
set(KEL_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/kelqal)
set(KEL_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/KelEditors)

# kel_export_library(target Name): installs the library as KelEditors::Name, and
# the headers of its folder with it. The build tree knows it by the same name.
function(kel_export_library target name)
  add_library(KelEditors::${name} ALIAS ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
  target_compile_features(${target} INTERFACE cxx_std_20)
  install(TARGETS ${target} EXPORT KelEditorsTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
          INCLUDES DESTINATION ${KEL_INSTALL_INCLUDEDIR})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY KEL_EXPORTED_FOLDERS ${folder})
  set_property(GLOBAL APPEND PROPERTY KEL_EXPORTED_TARGETS ${target})
endfunction()

# kel_link_order(out): the installed libraries in the order a link line needs
# them, each before the ones it links.
function(kel_link_order out)
  get_property(left GLOBAL PROPERTY KEL_EXPORTED_TARGETS)
  set(order)
  while(left)
    # The first library that none of those still left links comes next.
    set(next "")
    foreach(candidate IN LISTS left)
      set(linked FALSE)
      foreach(other IN LISTS left)
        get_target_property(links ${other} LINK_LIBRARIES)
        if(candidate IN_LIST links)
          set(linked TRUE)
          break()
        endif()
      endforeach()
      if(NOT linked)
        set(next ${candidate})
        break()
      endif()
    endforeach()
    if(NOT next)
      message(FATAL_ERROR "the installed libraries link each other in a circle: ${left}")
    endif()
    list(APPEND order ${next})
    list(REMOVE_ITEM left ${next})
  endwhile()
  set(${out} ${order} PARENT_SCOPE)
endfunction()

# The pkg-config file. Its prefix is found from the file's own place, as the CMake
# package finds its own, so that the tree can be installed under any prefix, packed
# for /usr or unpacked somewhere else and still be right.
function(kel_install_pkgconfig)
  set(pcdir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  file(RELATIVE_PATH up ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_PREFIX})
  string(REGEX REPLACE "/$" "" up "${up}")
  set(KEL_PC_PREFIX "\${pcfiledir}/${up}")
  set(KEL_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
  set(KEL_PC_INCLUDEDIR "\${prefix}/${KEL_INSTALL_INCLUDEDIR}")
  if(IS_ABSOLUTE ${CMAKE_INSTALL_LIBDIR} OR IS_ABSOLUTE ${CMAKE_INSTALL_INCLUDEDIR})
    # Folders given outside the prefix stay where they were given.
    set(KEL_PC_PREFIX ${CMAKE_INSTALL_PREFIX})
    set(KEL_PC_LIBDIR ${CMAKE_INSTALL_FULL_LIBDIR})
    set(KEL_PC_INCLUDEDIR ${CMAKE_INSTALL_FULL_INCLUDEDIR}/kelqal)
  endif()

  # The link options the libraries ask of a program (as their CMake targets do),
  # then the libraries.
  kel_link_order(libraries)
  set(options "-L\${libdir}")
  set(names)
  foreach(library IN LISTS libraries)
    get_property(asked TARGET ${library} PROPERTY INTERFACE_LINK_OPTIONS)
    foreach(option IN LISTS asked)
      string(REGEX REPLACE "^LINKER:" "-Wl," option "${option}")
      string(APPEND options " ${option}")
    endforeach()
    get_target_property(name ${library} OUTPUT_NAME)
    if(NOT name)
      set(name ${library})
    endif()
    string(APPEND names " -l${name}")
  endforeach()
  set(KEL_PC_LIBS "${options}${names}")
  # A static platform library leaves its ICU calls (platform/CMakeLists.txt) to the
  # program's link; a shared one has them resolved already.
  set(KEL_PC_REQUIRES_PRIVATE "")
  if(NOT BUILD_SHARED_LIBS)
    set(KEL_PC_REQUIRES_PRIVATE "Requires.private: icu-uc icu-i18n")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/cmake/kel-editors.pc.in
                 ${PROJECT_BINARY_DIR}/kel-editors.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/kel-editors.pc DESTINATION ${pcdir})
endfunction()

# Once every library is declared: their headers (not the private *_p.h ones, which
# only the libraries' own sources include) with the export headers the build made,
# the target file, the package file and its version file.
function(kel_install_package)
  get_property(folders GLOBAL PROPERTY KEL_EXPORTED_FOLDERS)
  list(REMOVE_DUPLICATES folders)
  foreach(folder IN LISTS folders)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/
            DESTINATION ${KEL_INSTALL_INCLUDEDIR}/${folder}
            FILES_MATCHING PATTERN "*.h" PATTERN "*_p.h" EXCLUDE)
  endforeach()
  get_property(export_headers GLOBAL PROPERTY KEL_EXPORT_HEADERS)
  foreach(entry IN LISTS export_headers)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 folder)
    list(GET entry 1 header)
    install(FILES ${header} DESTINATION ${KEL_INSTALL_INCLUDEDIR}/${folder})
  endforeach()
  # A static library's private links become the program's.
  set(KEL_STATIC_DEPENDENCIES "")
  if(NOT BUILD_SHARED_LIBS)
    set(KEL_STATIC_DEPENDENCIES "find_dependency(ICU COMPONENTS uc i18n)")
  endif()
  install(EXPORT KelEditorsTargets NAMESPACE KelEditors:: DESTINATION ${KEL_INSTALL_CMAKEDIR})
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/KelEditorsConfig.cmake.in
    ${PROJECT_BINARY_DIR}/KelEditorsConfig.cmake
    INSTALL_DESTINATION ${KEL_INSTALL_CMAKEDIR}
    PATH_VARS KEL_INSTALL_DATADIR)
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/KelEditorsConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/KelEditorsConfig.cmake
                ${PROJECT_BINARY_DIR}/KelEditorsConfigVersion.cmake
          DESTINATION ${KEL_INSTALL_CMAKEDIR})
  kel_install_pkgconfig()
endfunction()
