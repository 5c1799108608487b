# Runs a tool and compares what it wrote with a file laid out by hand.
#   cmake -DTOOL=... -DARGS="a;b" -DOUT=... -DEXPECTED=... -P compare.cmake
execute_process(COMMAND ${TOOL} ${ARGS} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "${OUT} differs from ${EXPECTED}")
endif()
