# Configures and builds the small project of tests/layers/project afresh with a way round a
# seam planted into it: cmake -DPLANT=<plant> -DBUILD=<build tree> -DGENERATOR=<generator>
# -DCOMPILER=<C++ compiler> [-DQT6_DIR=<Qt's package folder>] [-DCLIENT=ON] -P probe.cmake.
# Fails where the configure or the build fails, after their output. CLIENT writes an IDE's
# own query of CMake's file API into the build tree before the configure, as IDEs do. A build
# that passes is followed by a second, which may build nothing: the first build of a fresh
# tree leaves everything it built up to date (the layer check reruns CMake on no tree the
# build belongs to).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BUILD})
if(CLIENT)
  file(WRITE ${BUILD}/.cmake/api/v1/query/client-probe/query.json
       "{\"requests\":[{\"kind\":\"codemodel\",\"version\":2},{\"kind\":\"cache\",\"version\":2}]}\n")
endif()
set(qt)
if(QT6_DIR)
  set(qt -DQt6_DIR=${QT6_DIR})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/project -B ${BUILD} -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${COMPILER} -DPLANT=${PLANT} ${qt}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The configure of the plant ${PLANT} failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The build of the plant ${PLANT} failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} RESULT_VARIABLE failed
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(failed OR output MATCHES "(Building|Linking|Checking|Re-running|Generating)[^\n]*")
  message(FATAL_ERROR "The second build of the plant ${PLANT} built again: ${CMAKE_MATCH_0}")
endif()
