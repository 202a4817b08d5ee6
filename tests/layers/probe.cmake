# Configures and builds the small project of tests/layers/project afresh with a way round a
# seam planted into it: cmake -DPLANT=<plant> -DBUILD=<build tree> -DGENERATOR=<generator>
# -DCOMPILER=<C++ compiler> -P probe.cmake. Fails where the configure or the build fails,
# after their output.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/project -B ${BUILD} -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${COMPILER} -DPLANT=${PLANT}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The configure of the plant ${PLANT} failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The build of the plant ${PLANT} failed")
endif()
