# Strips every program of the medium (ELF files: the starter, the wizard, the preparatory
# program and every program of the installation tree) and keeps each one's debug
# information apart, below DEBUG_DIR at the same relative path with ".debug" added, linked
# from the stripped program, so that a crash of an installed program can still be read.
# Each debug file is also reachable as DEBUG_DIR/.build-id/<xx>/<rest>.debug by the
# program's build id, where a debugger pointed at DEBUG_DIR looks for it wherever the
# program was installed.
# With SHIPPED set the build fails when the medium then holds more than 50 MB; otherwise a
# larger medium is only noted.
# Included by laymedium.cmake, or run alone, with MEDIUM=<medium folder> DEBUG_DIR=<folder>
# OBJCOPY=<objcopy> STRIP=<strip> [SHIPPED=ON|OFF] set (-D...).
foreach(var MEDIUM DEBUG_DIR OBJCOPY STRIP)
  if(NOT ${var})
    message(FATAL_ERROR "stripmedium: ${var} is not set")
  endif()
endforeach()

file(REMOVE_RECURSE ${DEBUG_DIR})
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${MEDIUM} ${MEDIUM}/*)
foreach(relative ${files})
  set(path ${MEDIUM}/${relative})
  if(IS_SYMLINK ${path})
    continue()
  endif()
  file(READ ${path} magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  set(debug ${DEBUG_DIR}/${relative}.debug)
  get_filename_component(debugFolder ${debug} DIRECTORY)
  file(MAKE_DIRECTORY ${debugFolder})
  execute_process(COMMAND ${OBJCOPY} --only-keep-debug ${path} ${debug} RESULT_VARIABLE failed)
  if(NOT failed)
    execute_process(COMMAND ${STRIP} --strip-all ${path} RESULT_VARIABLE failed)
  endif()
  if(NOT failed)
    execute_process(COMMAND ${OBJCOPY} --add-gnu-debuglink=${debug} ${path} RESULT_VARIABLE failed)
  endif()
  if(failed)
    message(FATAL_ERROR "stripmedium: could not strip ${path}")
  endif()
  # The build id note: name size, descriptor size and type (4 bytes each), "GNU\0", then
  # the id itself.
  set(note ${DEBUG_DIR}/.build-id/note)
  file(MAKE_DIRECTORY ${DEBUG_DIR}/.build-id)
  execute_process(COMMAND ${OBJCOPY} --dump-section .note.gnu.build-id=${note} ${path}
                  RESULT_VARIABLE noNote OUTPUT_QUIET ERROR_QUIET)
  if(NOT noNote AND EXISTS ${note})
    file(READ ${note} id OFFSET 16 HEX)
    file(REMOVE ${note})
    string(LENGTH "${id}" idLength)
    if(idLength GREATER 2)
      string(SUBSTRING "${id}" 0 2 idHead)
      string(SUBSTRING "${id}" 2 -1 idRest)
      file(MAKE_DIRECTORY ${DEBUG_DIR}/.build-id/${idHead})
      file(RELATIVE_PATH target ${DEBUG_DIR}/.build-id/${idHead} ${debug})
      file(CREATE_LINK ${target} ${DEBUG_DIR}/.build-id/${idHead}/${idRest}.debug SYMBOLIC)
    endif()
  endif()
endforeach()

# The medium a user installs stays small: a larger one fails the build.
set(total 0)
foreach(relative ${files})
  if(NOT IS_SYMLINK ${MEDIUM}/${relative})
    file(SIZE ${MEDIUM}/${relative} size)
    math(EXPR total "${total} + ${size}")
  endif()
endforeach()
math(EXPR totalMB "${total} / 1048576")
if(total GREATER 52428800)
  if(SHIPPED)
    message(FATAL_ERROR "stripmedium: the medium holds ${totalMB} MB, more than 50 MB")
  endif()
  message(STATUS "The medium holds ${totalMB} MB, more than the 50 MB a medium to install "
                 "may hold: this build's medium (a debug or sanitizer build) is not one to ship")
else()
  message(STATUS "The medium holds ${totalMB} MB")
endif()
