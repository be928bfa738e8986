# The installable package. `cmake --install` puts the libraries, their headers, the
# data files (cmake/KelData.cmake) and a KelEditors package under the prefix, so
# that another project needs only
#     find_package(KelEditors 5.6 REQUIRED)
#     target_link_libraries(app PRIVATE KelEditors::Editors)
# The headers keep the folders they are included by ("editors/KelQalNumEdit.h").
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
endfunction()
