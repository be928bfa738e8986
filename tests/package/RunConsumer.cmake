# Puts the build tree where another project would find it, then configures, builds,
# installs and runs the consumer project against it, as that project would.
#   cmake -DFROM=install|deb -DBUILD_DIR=... -DCONSUMER_DIR=... -DWORK_DIR=...
#         -DGENERATOR=... -DCXX=... [-DLAUNCHER=...] -DLIBDIR=... -DSHARED=ON|OFF -DNM=...
#         -DQT_PREFIX=... -DQT_PLUGINS=... [FROM=deb: -DCPACK=... -DPKG_CONFIG=...]
#         -P RunConsumer.cmake
# FROM=install installs the tree into a fresh prefix. FROM=deb makes the Debian
# package, unpacks it into a scratch root (no root rights needed) and also builds
# the consumer a second time through pkg-config alone.
cmake_minimum_required(VERSION 3.25)

function(step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
  message(STATUS "${what}: done")
  set(step_output "${out}" PARENT_SCOPE)
endfunction()

function(expect_file path)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "the tree lacks ${path}")
  endif()
endfunction()

# expect_in_tree(what path): the path, symbolic links resolved, lies in the tree.
function(expect_in_tree what path)
  file(REAL_PATH ${path} real)
  file(REAL_PATH ${prefix} tree)
  string(FIND "${real}" "${tree}/" at)
  if(NOT at EQUAL 0)
    message(FATAL_ERROR "${what} comes from ${real}, not from the tree ${tree}")
  endif()
endfunction()

# check_consumer(what program): runs the program and sees that it ran with our
# shared libraries from the tree, not with copies of them linked into itself.
function(check_consumer what program)
  step("run ${what}" ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${program} --loaded)
  string(REGEX MATCH "data: ([^\n]*)" found "${step_output}")
  expect_in_tree("the country list that ${what} read" "${CMAKE_MATCH_1}")
  if(NOT SHARED)
    message(STATUS "static libraries (BUILD_SHARED_LIBS OFF): whether ${what} loads "
                   "them shared from the tree is not checked")
    return()
  endif()
  string(REGEX MATCHALL "loaded: [^\n]*libkel_[^\n]*" loaded "${step_output}")
  foreach(library IN ITEMS libkel_editors.so libkel_platform.so)
    if(NOT loaded MATCHES "/${library}[.0-9]*(;|$)")
      message(FATAL_ERROR "${what} did not load ${library}:\n${step_output}")
    endif()
  endforeach()
  foreach(line IN LISTS loaded)
    string(REGEX REPLACE "^loaded: " "" library "${line}")
    expect_in_tree("${library}, which ${what} loaded," ${library})
  endforeach()
  # A program linked with the libraries' own code would define their functions.
  step("list the symbols of ${what}" ${NM} -C --defined-only ${program})
  string(REGEX MATCHALL "\n[0-9a-f]+ [TtDdBbRr] kel::[^\n]*" copied "\n${step_output}")
  if(copied)
    message(FATAL_ERROR "${what} holds code of the libraries:${copied}")
  endif()
endfunction()

# check_run_path(what file): what the installed program or plugin loads of ours, it
# finds in the tree by its own run path.
function(check_run_path what file)
  expect_file(${file})
  if(NOT SHARED)
    return()
  endif()
  step("list what ${what} loads" ldd ${file})
  string(REGEX MATCHALL "libkel_[^\n]*" ours "${step_output}")
  if(NOT ours)
    message(FATAL_ERROR "${what} loads none of the libraries:\n${step_output}")
  endif()
  foreach(line IN LISTS ours)
    if(NOT line MATCHES "=> (/[^ ]+)")
      message(FATAL_ERROR "${what} does not find ${line}")
    endif()
    expect_in_tree("${line}, which ${what} loads," ${CMAKE_MATCH_1})
  endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
if(FROM STREQUAL "deb")
  step("make the Debian package"
       ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/deb)
  file(GLOB made ${WORK_DIR}/deb/*.deb)
  list(LENGTH made count)
  if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} Debian packages, not one: ${made}")
  endif()
  step("read the package's dependencies" dpkg-deb --field ${made} Depends)
  foreach(package IN ITEMS libqt6widgets6 qt6-base-dev)
    if(NOT step_output MATCHES "(^|[ ,])${package}[ ,(\n]")
      message(FATAL_ERROR "the package does not depend on ${package}: ${step_output}")
    endif()
  endforeach()
  step("unpack the package" dpkg-deb --extract ${made} ${WORK_DIR}/root)
  set(prefix ${WORK_DIR}/root/usr)
  # Where Designer looks on this system.
  set(plugins ${WORK_DIR}/root${QT_PREFIX}/${QT_PLUGINS})
else()
  set(prefix ${WORK_DIR}/prefix)
  step("install the suite" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
  set(plugins ${prefix}/${QT_PLUGINS})
endif()
check_run_path("the Designer plugin" ${plugins}/designer/libkel_designer_plugin.so)
check_run_path("the demo" ${prefix}/bin/InspectorBarKelEditors)
foreach(file ${LIBDIR}/cmake/KelEditors/KelEditorsConfig.cmake
             ${LIBDIR}/cmake/KelEditors/KelEditorsConfigVersion.cmake
             ${LIBDIR}/pkgconfig/kel-editors.pc
             include/kelqal/editors/KelQalNumEdit.h share/kelqal/kelcountry.xml
             share/kelqal/translations/kelqal_de.qm)
  expect_file(${prefix}/${file})
endforeach()

# The consumer is installed beside the suite, where it finds the data.
set(options -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release
            -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_INSTALL_PREFIX=${prefix})
if(LAUNCHER)
  list(APPEND options -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
step("configure the consumer" ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/build ${options})
# The package finds itself from where it lies, wherever the tree was put.
file(STRINGS ${WORK_DIR}/build/CMakeCache.txt package_dir REGEX "^KelEditors_DIR:")
string(REGEX REPLACE "^[^=]*=" "" package_dir "${package_dir}")
expect_in_tree("the KelEditors package" ${package_dir})
step("build the consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/build)
step("install the consumer" ${CMAKE_COMMAND} --install ${WORK_DIR}/build)
check_consumer("the consumer" ${prefix}/bin/kel_consumer)

if(FROM STREQUAL "deb")
  set(pkg_config_options --cflags --libs)
  if(NOT SHARED)
    list(APPEND pkg_config_options --static)
  endif()
  step("ask pkg-config" ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${prefix}/${LIBDIR}/pkgconfig
       ${PKG_CONFIG} ${pkg_config_options} kel-editors)
  separate_arguments(flags UNIX_COMMAND "${step_output}")
  # Qt's own pkg-config files leave out the position-independent code its headers
  # ask for.
  step("build the consumer through pkg-config"
       ${LAUNCHER} ${CXX} -std=c++20 -fPIC -O2 -Wall -Wextra -Werror ${CONSUMER_DIR}/main.cpp
       ${flags} -Wl,-rpath,${prefix}/${LIBDIR} -o ${prefix}/bin/kel_consumer_pc)
  check_consumer("the consumer built through pkg-config" ${prefix}/bin/kel_consumer_pc)
endif()
# The scratch tree holds a copy of every library; only a failure keeps it, to be
# looked at.
file(REMOVE_RECURSE ${WORK_DIR})
