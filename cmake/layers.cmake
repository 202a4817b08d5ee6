# The layers held by the build (the guide: cmake/README.md). Included by the root
# CMakeLists.txt after LUMORA_LAYERS, the layers' order, is set and before any folder is
# added; once every folder is read it
# - offers each library's headers from a header folder of its own in the build tree
#   (lumora_offer_headers), so that a file finds the headers of its own library and of
#   those its target links, and no other;
# - checks the layers on what CMake resolved: every target's links, include folders, compile
#   flags and sources as CMake's file API gives them after generation (cmake/layercheck.cmake),
#   at build time before anything is compiled: every target depends on lumora_seam_check;
# - checks the headers each object really read, from the compiler's dependency output
#   (cmake/seamcheck/includes.py), as a step of each target's link or archive.
# A refused form fails the build, naming the targets and the seam.

set(LUMORA_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(LUMORA_LIBRARY_HEADERS ${CMAKE_BINARY_DIR}/library-headers)
set(LUMORA_SEAM_CHECK ${CMAKE_BINARY_DIR}/seam-check)
# The layer check is a small Python tool (cmake/seamcheck): python3 is needed to build.
find_program(LUMORA_PYTHON python3 REQUIRED)

# The file API answers a query written before CMake starts: written here, it is answered by
# every later generation of the build tree (Ninja's and make's own after a CMakeLists.txt
# changed among them). After the first configure, which finds no query unless an IDE wrote
# its own, the layer check gets its reply from a scratch tree of its own (layercheck.cmake).
if(NOT EXISTS ${CMAKE_BINARY_DIR}/.cmake/api/v1/query/codemodel-v2)
  file(WRITE ${CMAKE_BINARY_DIR}/.cmake/api/v1/query/codemodel-v2 "")
endif()

# Offers a library's headers: the headers among its sources and the header beside each of
# its .cpp files (a header without one is listed among the sources), each under its path in
# the source tree in ${LUMORA_LIBRARY_HEADERS}/<library>, which is on the library's include
# path and on that of whatever links it.
function(lumora_offer_headers target)
  get_target_property(folder ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  set(headers)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE source)
    cmake_path(REPLACE_EXTENSION source LAST_ONLY .h OUTPUT_VARIABLE header)
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${header} NORMALIZE inSources)
    if(inSources AND EXISTS ${header})
      list(APPEND headers ${header})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES headers)
  set(offered ${LUMORA_LIBRARY_HEADERS}/${target})
  file(REMOVE_RECURSE ${offered})
  foreach(header IN LISTS headers)
    cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE name)
    cmake_path(GET name PARENT_PATH parent)
    file(MAKE_DIRECTORY ${offered}/${parent})
    file(CREATE_LINK ${header} ${offered}/${name} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${offered})
  else()
    target_include_directories(${target} PUBLIC ${offered})
  endif()
endfunction()

# The targets of the folders under <top> (the source tree's root when none is given), in
# the order the folders were read, those of the tests and benchmarks left out unless ALL
# is given.
function(lumora_targets_below top out)
  cmake_parse_arguments(PARSE_ARGV 2 arg "ALL" "" "")
  set(pending ${top})
  set(all)
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
    cmake_path(RELATIVE_PATH dir BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE relative)
    if(NOT arg_ALL AND relative MATCHES "^(tests|bench)(/|$)")
      continue()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND all ${targets})
  endwhile()
  set(${out} ${all} PARENT_SCOPE)
endfunction()
# The targets of every folder of the suite but the tests and benchmarks, in the order the
# folders were read; for the steps that run once all folders are read.
function(lumora_suite_targets out)
  lumora_targets_below(${CMAKE_SOURCE_DIR} all)
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# The headers each object of the suite's targets really read, judged against the seams
# (cmake/seamcheck/includes.py): every file the compiler's dependency output names, by its
# real path, is that of a target (the files each target lists, and the header beside each
# of its .cpp files), of a library's header folder, of a folder, or of the system; a target
# reads only its own files, those of the libraries the layers let it see, and those of its
# own folder and the layers below. The check is the launcher of each target's link and
# archive commands, so it runs where an object of the target was compiled anew, adds no
# step to the build, and a refusal fails the link.
function(lumora_check_includes targets)
  # The interpreter itself, not a launcher of it (a pyenv shim costs seconds on a busy
  # machine, for each link): asked once, where the build tree has not kept it.
  if(NOT LUMORA_CHECK_PYTHON)
    execute_process(COMMAND ${LUMORA_PYTHON} -c "import sys; assert sys.version_info >= (3, 9); print(sys.executable)"
                    OUTPUT_VARIABLE python OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed OR NOT python)
      message(FATAL_ERROR "The include check needs Python 3.9 or later (${LUMORA_PYTHON} is not)")
    endif()
    set(LUMORA_CHECK_PYTHON ${python} CACHE FILEPATH "The Python interpreter the include check runs in")
  endif()
  # Each target's kind and the files it lists; the layers, folders and targets' folders are
  # the seam checks' settings (layers.json, lumora_write_seam_settings).
  set(lines)
  lumora_targets_below(${CMAKE_SOURCE_DIR} everything ALL)
  foreach(t IN LISTS everything)
    get_target_property(type ${t} TYPE)
    get_target_property(folder ${t} SOURCE_DIR)
    list(APPEND lines "target\t${t}\t${type}")
    get_target_property(sources ${t} SOURCES)
    if(type STREQUAL "UTILITY" OR NOT sources)
      continue()
    endif()
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder} NORMALIZE OUTPUT_VARIABLE source)
      cmake_path(REPLACE_EXTENSION source LAST_ONLY .h OUTPUT_VARIABLE header)
      foreach(file IN ITEMS ${source} ${header})
        cmake_path(IS_PREFIX CMAKE_SOURCE_DIR ${file} NORMALIZE inSources)
        cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${file} NORMALIZE inBuild)
        if(inSources AND NOT inBuild AND EXISTS ${file})
          cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE name)
          list(APPEND lines "file\t${t}\t${name}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES lines)
  list(JOIN lines "\n" content)
  set(settings ${LUMORA_SEAM_CHECK}/includes.txt)
  file(CONFIGURE OUTPUT ${settings} CONTENT "${content}\n" @ONLY)
  # The launcher of each link and archive command of the target; CMake adds it to every
  # target's link rule whichever folder made the target (includes_launch.sh starts the
  # check for the commands that take objects, and only for those).
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      set(launcher /bin/sh "${LUMORA_CMAKE_DIR}/seamcheck/includes_launch.sh"
                   "${LUMORA_CHECK_PYTHON}" -S "${LUMORA_CMAKE_DIR}/seamcheck/includes.py"
                   --settings "${LUMORA_SEAM_CHECK}/layers.json" --files "${settings}" --target ${t} --)
      list(TRANSFORM launcher REPLACE "^(.*[ ].*)$" "\"\\1\"")
      list(JOIN launcher " " launcher)
      set_property(TARGET ${t} PROPERTY RULE_LAUNCH_LINK "${launcher}")
    endif()
  endforeach()
endfunction()

# The settings of the seam checks (cmake/seamcheck/layers.py reads them) as JSON into <file>:
# the trees, the generator, the layers' order, every library that offers a header folder and
# every target of the project with its folder, and every folder the build read.
function(lumora_write_seam_settings file libraries replyBefore)
  set(json "{}")
  foreach(key IN ITEMS build source generator library_headers reply_before)
    set(value_build ${CMAKE_BINARY_DIR})
    set(value_source ${CMAKE_SOURCE_DIR})
    set(value_generator ${CMAKE_GENERATOR})
    cmake_path(RELATIVE_PATH LUMORA_LIBRARY_HEADERS BASE_DIRECTORY ${CMAKE_BINARY_DIR} OUTPUT_VARIABLE value_library_headers)
    set(value_reply_before "${replyBefore}")
    string(REPLACE "\\" "\\\\" value "${value_${key}}")
    string(REPLACE "\"" "\\\"" value "${value}")
    string(JSON json SET "${json}" ${key} "\"${value}\"")
  endforeach()
  set(layers "[]")
  set(i 0)
  foreach(layer IN LISTS LUMORA_LAYERS)
    string(REGEX MATCH "^[^:]+" name "${layer}")
    string(REGEX REPLACE "^[^:]+:" "" folders "${layer}")
    string(REGEX REPLACE "[ \t\n]+" ";" folders "${folders}")
    set(entry "{\"name\":\"${name}\",\"folders\":[]}")
    set(j 0)
    foreach(folder IN LISTS folders)
      if(folder)
        string(JSON entry SET "${entry}" folders ${j} "\"${folder}\"")
        math(EXPR j "${j} + 1")
      endif()
    endforeach()
    string(JSON layers SET "${layers}" ${i} "${entry}")
    math(EXPR i "${i} + 1")
  endforeach()
  string(JSON json SET "${json}" layers "${layers}")
  lumora_targets_below(${CMAKE_SOURCE_DIR} everything ALL)
  foreach(member IN ITEMS libraries targets)
    set(object "{}")
    if(member STREQUAL "libraries")
      set(names ${libraries})
    else()
      set(names ${everything})
    endif()
    foreach(t IN LISTS names)
      get_target_property(folder ${t} SOURCE_DIR)
      cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE folder)
      if(folder STREQUAL "")
        set(folder ".")
      endif()
      string(JSON object SET "${object}" ${t} "\"${folder}\"")
    endforeach()
    string(JSON json SET "${json}" ${member} "${object}")
  endforeach()
  set(directories "[]")
  set(pending ${CMAKE_SOURCE_DIR})
  set(i 0)
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
    cmake_path(RELATIVE_PATH dir BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE relative)
    if(relative STREQUAL "")
      set(relative ".")
    endif()
    string(JSON directories SET "${directories}" ${i} "\"${relative}\"")
    math(EXPR i "${i} + 1")
  endwhile()
  string(JSON json SET "${json}" directories "${directories}")
  file(CONFIGURE OUTPUT ${file} CONTENT "${json}\n" @ONLY)
endfunction()

# The layers' order checked on what CMake resolved, after each generation: the settings
# the check reads are written anew by every configure, so that the check runs again after
# each (a build that changes nothing runs nothing). <libraries> are the libraries that
# offer header folders.
function(lumora_check_layers libraries)
  set(entries)
  foreach(library IN LISTS libraries)
    get_target_property(folder ${library} SOURCE_DIR)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE folder)
    if(folder STREQUAL "")
      set(folder ".")
    endif()
    list(APPEND entries "${library}=${folder}")
  endforeach()
  cmake_path(RELATIVE_PATH LUMORA_LIBRARY_HEADERS BASE_DIRECTORY ${CMAKE_BINARY_DIR} OUTPUT_VARIABLE headers)
  set(layers)
  foreach(layer IN LISTS LUMORA_LAYERS)
    string(REGEX REPLACE "[ \t\n]+" " " layer "${layer}")
    string(APPEND layers "\n  \"${layer}\"")
  endforeach()
  # The newest reply of the file API there is now, from the generation before: the one after
  # this configure replaces it (or removes it, when it finds no query).
  file(GLOB replies ${CMAKE_BINARY_DIR}/.cmake/api/v1/reply/index-*.json)
  set(replyBefore "")
  if(replies)
    list(SORT replies)
    list(GET replies -1 replyBefore)
    cmake_path(GET replyBefore FILENAME replyBefore)
  endif()
  lumora_write_seam_settings(${LUMORA_SEAM_CHECK}/layers.json "${libraries}" "${replyBefore}")
  set(settings ${LUMORA_SEAM_CHECK}/layers.cmake)
  file(WRITE ${settings} "set(BUILD_DIR \"${CMAKE_BINARY_DIR}\")\nset(SOURCE_DIR \"${CMAKE_SOURCE_DIR}\")\n"
                         "set(REPLY_BEFORE \"${replyBefore}\")\nset(LIBRARY_HEADERS \"${headers}\")\n"
                         "set(LAYERS${layers})\nset(LIBRARIES ${entries})\n")
  add_custom_command(
    OUTPUT ${LUMORA_SEAM_CHECK}/layers-checked
    COMMAND ${CMAKE_COMMAND} -DSETTINGS=${settings} -P ${LUMORA_CMAKE_DIR}/layercheck.cmake
    COMMAND ${CMAKE_COMMAND} -E touch ${LUMORA_SEAM_CHECK}/layers-checked
    DEPENDS ${settings} ${LUMORA_CMAKE_DIR}/layercheck.cmake
    COMMENT "Checking the layers on what CMake resolved"
    VERBATIM)
endfunction()

# The seams, held once every folder is read: the header folders of every library (the
# tests' too: a header folder on a target's include path shows the layer check what the
# target takes of that library, even where CMake leaves a link out of a cycle's
# dependencies), then both checks, which every target of the build waits for.
function(lumora_hold_layers)
  lumora_targets_below(${CMAKE_SOURCE_DIR} everything ALL)
  set(libraries)
  foreach(t IN LISTS everything)
    get_target_property(type ${t} TYPE)
    if(type MATCHES "_LIBRARY$")
      lumora_offer_headers(${t})
      list(APPEND libraries ${t})
    endif()
  endforeach()
  lumora_suite_targets(targets)
  lumora_check_includes("${targets}")
  lumora_check_layers("${libraries}")
  add_custom_target(lumora_seam_check ALL DEPENDS ${LUMORA_SEAM_CHECK}/layers-checked)
  foreach(t IN LISTS everything)
    get_target_property(type ${t} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT t STREQUAL "lumora_seam_check")
      add_dependencies(${t} lumora_seam_check)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL lumora_hold_layers)
