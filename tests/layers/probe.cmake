# Configures and builds the small project of tests/layers/project afresh with a way round a
# seam planted into it: cmake -DPLANT=<plant> -DBUILD=<build tree> -DGENERATOR=<generator>
# -DCOMPILER=<C++ compiler> [-DQT6_DIR=<Qt's package folder>] [-DCLIENT=ON] [-DPYTHON=<the
# include check's interpreter, not looked for again>] -P probe.cmake.
# The project is built from a copy of its own, <build tree>-source/project, into which the
# plants of an include write their file (low/planted.cpp, a source of lumora_low).
# Fails where the configure or the build fails, after their output. CLIENT writes an IDE's
# own query of CMake's file API into the build tree before the configure, as IDEs do. A build
# that passes is followed by a second, which may build nothing: the first build of a fresh
# tree leaves everything it built up to date (the layer check reruns CMake on no tree the
# build belongs to).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${BUILD} ${BUILD}-source)
set(source ${BUILD}-source/project)
file(COPY ${CMAKE_CURRENT_LIST_DIR}/project DESTINATION ${BUILD}-source)

# The includes each plant writes into lumora_low's planted.cpp: through a link to the
# higher folder standing beside it, a macro, a build-tree copy of the higher header, a path
# that climbs, another target's header beside it; and an include the compiler never reads.
set(planted_folderlink "#include \"high/high.h\"\n")
set(planted_macro "#define HIGH_HEADER \"../high/high.h\"\n#include HIGH_HEADER\n")
set(planted_copyonly "#include \"copied/high.h\"\n")
set(planted_climbs "#include \"low/low.h\"\n#include \"../high/high.h\"\n")
set(planted_beside "#include \"extra.h\"\n")
set(planted_ifzero "#if 0\n#include \"../high/high.h\"\n#endif\n")
set(planted_comment "/* The old way:\n#include \"../high/high.h\"\n*/\n// #include \"../high/high.h\"\n")
if(DEFINED planted_${PLANT})
  file(WRITE ${source}/low/planted.cpp "${planted_${PLANT}}int planted() { return 0; }\n")
endif()
if(PLANT STREQUAL "folderlink")
  file(CREATE_LINK ../high ${source}/low/high SYMBOLIC)
elseif(PLANT STREQUAL "beside")
  file(WRITE ${source}/low/extra.h "#pragma once\n// lumora_high's, standing in low/\n")
endif()
if(CLIENT)
  file(WRITE ${BUILD}/.cmake/api/v1/query/client-probe/query.json
       "{\"requests\":[{\"kind\":\"codemodel\",\"version\":2},{\"kind\":\"cache\",\"version\":2}]}\n")
endif()
set(qt)
if(QT6_DIR)
  set(qt -DQt6_DIR=${QT6_DIR})
endif()
if(PYTHON)
  list(APPEND qt -DLUMORA_SYSTEM_PYTHON=${PYTHON})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${BUILD} -G ${GENERATOR}
                        -DCMAKE_CXX_COMPILER=${COMPILER} -DPLANT=${PLANT} ${qt}
                        -DLUMORA_SUITE_CMAKE=${CMAKE_CURRENT_LIST_DIR}/../../cmake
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
