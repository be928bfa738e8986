# The demo program's command line as a user meets it, on a machine without a
# display and with no platform chosen by the caller.
#   cmake -DDEMO=<program> -DWORK_DIR=<scratch folder> -P RunDemoCommandLine.cmake
function(run_demo expected_rc)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=DISPLAY
            --unset=WAYLAND_DISPLAY ${DEMO} ${ARGN}
    TIMEOUT 60 RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL expected_rc)
    message(FATAL_ERROR "${ARGN}: exit ${rc}, expected ${expected_rc}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(expect_in text what)
  string(FIND "${text}" "${what}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${what}\" in:\n${text}")
  endif()
endfunction()

run_demo(0 --help)
expect_in("${out}" "--screenshot FILE")
expect_in("${out}" "--open-panel N")

# Ends by itself once its first frame is painted, saying when.
run_demo(0 --first-frame)
if(NOT out MATCHES "^first frame at [0-9]+ ns\n$")
  message(FATAL_ERROR "--first-frame printed:\n${out}")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(png ${WORK_DIR}/demo.png)
run_demo(0 --open-panel 3 --screenshot ${png})
file(READ ${png} signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${png} is no PNG file")
endif()

run_demo(2 --fast)
expect_in("${err}" "unknown option: --fast")
