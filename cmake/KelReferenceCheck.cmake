# The reference_warnings test: runs doxygen with the warnings about undocumented
# declarations on, and fails on any warning but one kind: a member (a function,
# field, enumeration, type alias or signal, of a class or of the namespace) without
# a comment of its own, which is counted. A class, struct or union without one
# fails, as does every other warning (a comment doxygen cannot read, a reference to
# nothing).
#   cmake -DDOXYGEN=... -DDOXYFILE=... -DWORK_DIR=... -DWARN_LOG=... -P KelReferenceCheck.cmake
file(REMOVE_RECURSE ${WORK_DIR}/html)
file(REMOVE ${WARN_LOG})
execute_process(COMMAND ${DOXYGEN} ${DOXYFILE} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(REMOVE_RECURSE ${WORK_DIR}/html)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "doxygen failed (${rc}):\n${out}")
endif()
if(out)
  message(FATAL_ERROR "doxygen wrote more than its warning log:\n${out}")
endif()

set(log "")
if(EXISTS ${WARN_LOG})
  file(READ ${WARN_LOG} log)
endif()
set(member "[^\n]*: warning: Member [^\n]* is not documented\\.")
string(REGEX MATCHALL "${member}" members "${log}")
list(REMOVE_DUPLICATES members)
list(LENGTH members members)
string(REGEX REPLACE "${member}\n?" "" rest "${log}")
string(STRIP "${rest}" rest)
message(STATUS "members without a comment of their own (not failed on): ${members}")
if(NOT rest STREQUAL "")
  message(FATAL_ERROR "the reference warns:\n${rest}")
endif()
