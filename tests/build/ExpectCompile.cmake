# Builds one object target of tests/build/ and checks the outcome:
#   cmake -DBUILD_DIR=... -DTARGET=... -DEXPECT=fail|pass [-DMISSING=header] -P ExpectCompile.cmake
# A failure only counts when the compiler names MISSING as not found, so a compile that
# breaks for another reason does not pass for a layer check.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(EXPECT STREQUAL "pass")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TARGET} should compile but did not:\n${output}")
  endif()
  message(STATUS "${TARGET} compiles")
  return()
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled, but it includes ${MISSING} against the layers")
endif()
# g++ and clang (em++) word it differently.
string(FIND "${output}" "${MISSING}: No such file" gnu)
string(FIND "${output}" "'${MISSING}' file not found" clang)
if(gnu EQUAL -1 AND clang EQUAL -1)
  message(FATAL_ERROR "${TARGET} failed, but not because ${MISSING} is out of sight:\n${output}")
endif()
message(STATUS "${TARGET} cannot see ${MISSING}, as it should not")
