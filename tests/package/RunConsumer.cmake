# Installs the build tree into a fresh prefix, then configures, builds, installs
# and runs the consumer project against it, as another project would.
#   cmake -DBUILD_DIR=... -DCONSUMER_DIR=... -DWORK_DIR=... -DGENERATOR=...
#         -DCXX=... [-DLAUNCHER=...] -P RunConsumer.cmake
function(step what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}")
  endif()
  message(STATUS "${what}: done")
endfunction()

set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})
step("install the suite" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
foreach(file lib/cmake/KelEditors/KelEditorsConfig.cmake
             lib/cmake/KelEditors/KelEditorsConfigVersion.cmake
             include/kelqal/editors/KelQalNumEdit.h share/kelqal/kelcountry.xml)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "the install tree lacks ${file}")
  endif()
endforeach()

set(options -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_BUILD_TYPE=Release
            -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_INSTALL_PREFIX=${prefix})
if(LAUNCHER)
  list(APPEND options -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
step("configure the consumer" ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/build ${options})
step("build the consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/build)
step("install the consumer" ${CMAKE_COMMAND} --install ${WORK_DIR}/build)
step("run the consumer" ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
     ${prefix}/bin/kel_consumer)
# The scratch tree holds a copy of every library; only a failure keeps it, to be
# looked at.
file(REMOVE_RECURSE ${WORK_DIR})
