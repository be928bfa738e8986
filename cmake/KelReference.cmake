# The reference: doxygen (Debian `doxygen`) turns the comments of the installed
# headers into HTML under ${PROJECT_BINARY_DIR}/docs/reference/html. The target
# kel_reference is part of `all` when doxygen is found, so that every install and
# package carries the reference; it runs again only when a header changed, and
# takes seconds. A warning does not stop the build (a comment is no reason to leave
# a developer without binaries): the reference_warnings test runs doxygen over the
# same input and fails on it. Without doxygen there is no reference to install.
find_program(KEL_DOXYGEN doxygen)

# What the reference reads: what kel_install_package installs (the folders, whose
# *_p.h files the Doxyfile leaves out, and the export headers), the front page and
# the namespace's page.
function(kel_reference_input out)
  get_property(folders GLOBAL PROPERTY KEL_EXPORTED_FOLDERS)
  list(REMOVE_DUPLICATES folders)
  set(input ${PROJECT_SOURCE_DIR}/docs/reference/mainpage.md
            ${PROJECT_SOURCE_DIR}/docs/reference/namespace.dox)
  foreach(folder IN LISTS folders)
    list(APPEND input ${PROJECT_SOURCE_DIR}/${folder})
  endforeach()
  # The export headers the build makes and installs beside them.
  get_property(export_headers GLOBAL PROPERTY KEL_EXPORT_HEADERS)
  foreach(entry IN LISTS export_headers)
    string(REGEX REPLACE "^[^|]*[|]" "" header "${entry}")
    list(APPEND input ${header})
  endforeach()
  list(JOIN input " " input)
  set(${out} ${input} PARENT_SCOPE)
endfunction()

# The installed headers (and their private *_p.h companions, which only change
# what the reference reads when they change a public one).
function(kel_reference_headers out)
  get_property(folders GLOBAL PROPERTY KEL_EXPORTED_FOLDERS)
  list(REMOVE_DUPLICATES folders)
  list(TRANSFORM folders PREPEND ${PROJECT_SOURCE_DIR}/)
  list(TRANSFORM folders APPEND /*.h)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${folders})
  set(${out} ${headers} PARENT_SCOPE)
endfunction()

# kel_reference_doxyfile(file outdir warnlog undocumented): a Doxyfile writing into
# outdir. The reference writes its warnings to the terminal; the check (undocumented
# YES) warns also of every class and member without a comment, into warnlog, which
# KelReferenceCheck.cmake sorts.
function(kel_reference_doxyfile file outdir warnlog undocumented)
  kel_reference_input(KEL_REFERENCE_INPUT)
  set(KEL_REFERENCE_OUTPUT ${outdir})
  set(KEL_REFERENCE_WARN_LOG ${warnlog})
  set(KEL_REFERENCE_WARN_UNDOCUMENTED ${undocumented})
  set(KEL_REFERENCE_MAINPAGE ${PROJECT_SOURCE_DIR}/docs/reference/mainpage.md)
  # The libraries' export macros stand before the names they mark; read as empty,
  # the pages show the declarations as a program sees them.
  kel_reference_headers(headers)
  set(macros "")
  foreach(header IN LISTS headers)
    file(STRINGS ${header} lines REGEX "KEL_[A-Z0-9_]*(EXPORT|DEPRECATED)")
    string(REGEX MATCHALL "KEL_[A-Z0-9_]*(EXPORT|DEPRECATED)[A-Z0-9_]*" found "${lines}")
    list(APPEND macros ${found})
  endforeach()
  list(REMOVE_DUPLICATES macros)
  list(TRANSFORM macros APPEND "=")
  list(JOIN macros " " KEL_REFERENCE_PREDEFINED)
  configure_file(${PROJECT_SOURCE_DIR}/docs/reference/Doxyfile.in ${file} @ONLY)
endfunction()

function(kel_add_reference)
  if(NOT KEL_DOXYGEN)
    message(STATUS "doxygen not found: no kel_reference target")
    return()
  endif()
  set(dir ${PROJECT_BINARY_DIR}/docs/reference)
  kel_reference_doxyfile(${dir}/Doxyfile ${dir} "" NO)
  kel_reference_doxyfile(${dir}/check/Doxyfile ${dir}/check ${dir}/check/warnings.log YES)

  kel_reference_headers(headers)
  # The pages of headers that are gone go with them.
  add_custom_command(OUTPUT ${dir}/html.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${dir}/html
    COMMAND ${KEL_DOXYGEN} ${dir}/Doxyfile
    COMMAND ${CMAKE_COMMAND} -E touch ${dir}/html.stamp
    DEPENDS ${headers} ${PROJECT_SOURCE_DIR}/docs/reference/mainpage.md
            ${PROJECT_SOURCE_DIR}/docs/reference/namespace.dox
            ${PROJECT_SOURCE_DIR}/docs/reference/Doxyfile.in
    COMMENT "Writing the reference into ${dir}/html"
    VERBATIM)
  add_custom_target(kel_reference ALL DEPENDS ${dir}/html.stamp)
  install(DIRECTORY ${dir}/html/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/reference OPTIONAL)

  add_test(NAME reference_warnings
    COMMAND ${CMAKE_COMMAND} -DDOXYGEN=${KEL_DOXYGEN} -DDOXYFILE=${dir}/check/Doxyfile
            -DWORK_DIR=${dir}/check -DWARN_LOG=${dir}/check/warnings.log
            -P ${PROJECT_SOURCE_DIR}/cmake/KelReferenceCheck.cmake)
  set_tests_properties(reference_warnings PROPERTIES LABELS reference
    ENVIRONMENT "LC_ALL=C.UTF-8")
endfunction()
