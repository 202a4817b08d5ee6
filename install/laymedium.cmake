# Lays out the installation medium: the installation tree checked, then copied with the
# medium's own files and programs, the copy animation drawn, every program stripped
# (stripmedium.cmake), and the list of the files the copy job must find written last
# (Medium.lst, the build's mark that the medium is laid out).
#
# The medium and its debug information are laid out beside their places, in MEDIUM.new and
# DEBUG_DIR.new, and put in place when whole, so that a run that fails or is stopped leaves
# the medium it found. One run at a time lays out a medium: a run holds MEDIUM.lock while it
# works, and a second build that wants it meanwhile says so and waits, then lays the medium
# out from what it finds then.
#
# Run with -DTREE=<installation tree> -DPROGRAMS=<the medium's programs as built>
# -DFILES=<the medium's own files> -DMEDIUM=<medium folder> -DDEBUG_DIR=<debug folder>
# -DMEDIUMCHECK=<mediumcheck> -DANIMGEN=<animgen> -DOBJCOPY=<objcopy> -DSTRIP=<strip>
# [-DSHIPPED=ON|OFF].
foreach(var TREE PROGRAMS FILES MEDIUM DEBUG_DIR MEDIUMCHECK ANIMGEN OBJCOPY STRIP)
  if(NOT ${var})
    message(FATAL_ERROR "laymedium: ${var} is not set")
  endif()
endforeach()

get_filename_component(parent ${MEDIUM} DIRECTORY)
file(MAKE_DIRECTORY ${parent})
file(LOCK ${MEDIUM}.lock GUARD PROCESS TIMEOUT 0 RESULT_VARIABLE busy)
if(busy)
  message(STATUS "Another build is laying out the medium in ${MEDIUM}: waiting for it to finish")
  file(LOCK ${MEDIUM}.lock GUARD PROCESS RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "laymedium: could not lock ${MEDIUM}.lock: ${failed}")
  endif()
  message(STATUS "The other build has finished with the medium: laying it out again")
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
  if(failed)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "laymedium: failed (${failed}): ${command}")
  endif()
endfunction()

# What a stopped run left behind.
set(work ${MEDIUM}.new)
set(workDebug ${DEBUG_DIR}.new)
file(REMOVE_RECURSE ${work} ${workDebug} ${MEDIUM}.old ${DEBUG_DIR}.old)

run(${MEDIUMCHECK} ${TREE})
file(MAKE_DIRECTORY ${work})
file(COPY ${TREE}/ DESTINATION ${work}/Lumora)
file(COPY ${FILES}/ ${PROGRAMS}/ DESTINATION ${work})
run(${ANIMGEN} ${work}/inst/avi/Copy.zdt)

block(SCOPE_FOR VARIABLES)
  set(MEDIUM ${work})
  set(DEBUG_DIR ${workDebug})
  include(${CMAKE_CURRENT_LIST_DIR}/stripmedium.cmake)
endblock()

run(${MEDIUMCHECK} ${work}/Lumora ${work}/Medium.lst)

# The debug information first: a run stopped between the two leaves the old medium, whose
# list is older than the programs, so the next build lays it out again.
foreach(pair "${workDebug}|${DEBUG_DIR}" "${work}|${MEDIUM}")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  if(EXISTS ${to} OR IS_SYMLINK ${to})
    file(RENAME ${to} ${to}.old)
  endif()
  file(RENAME ${from} ${to})
  file(REMOVE_RECURSE ${to}.old)
endforeach()
