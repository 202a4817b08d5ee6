# The layers held by the build (the guide: cmake/README.md). Included by the root
# CMakeLists.txt after LUMORA_LAYERS, the layers' order, is set and before any folder is
# added; once every folder is read it
# - offers each library's headers from a header folder of its own in the build tree
#   (lumora_offer_headers), so that a file finds the headers of its own library and of
#   those its target links, and no other;
# - checks the layers on what CMake resolved: every target's links, include folders, compile
#   flags and sources as CMake's file API gives them after generation (cmake/seamcheck/layercheck.py),
#   at build time before anything is compiled: every target depends on lumora_seam_check;
# - checks the headers each object really read, from the compiler's dependency output
#   (cmake/seamcheck/includes.py), as a step of each target's link or archive.
# A refused form fails the build, naming the targets and the seam.

set(LUMORA_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(LUMORA_LIBRARY_HEADERS ${CMAKE_BINARY_DIR}/library-headers)
set(LUMORA_SEAM_CHECK ${CMAKE_BINARY_DIR}/seam-check)
# The seam checks are a small Python tool (cmake/seamcheck): python3 is needed to build. The
# system's, which the screen-reader walk needs for its AT-SPI bridge too, before any other
# on the path (a version manager's shim costs every check a second).
find_program(LUMORA_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(LUMORA_SYSTEM_PYTHON python3 REQUIRED)

# The file API answers a query written before CMake starts: written here, it is answered by
# every later generation of the build tree (Ninja's and make's own after a CMakeLists.txt
# changed among them). After the first configure, which finds no query unless an IDE wrote
# its own, the layer check gets its reply from a scratch tree of its own (cmake/seamcheck/layercheck.py).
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
                   "${LUMORA_SYSTEM_PYTHON}" -S "${LUMORA_CMAKE_DIR}/seamcheck/includes.py"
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
  # A JSON string of <value> into <out>.
  macro(json_quote value out)
    string(REPLACE "\\" "\\\\" ${out} "${value}")
    string(REPLACE "\"" "\\\"" ${out} "${${out}}")
    set(${out} "\"${${out}}\"")
  endmacro()
  # A folder of the source tree (absolute) as a JSON string of its path in it, "." the root.
  function(folder_json folder out)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE relative)
    if(relative STREQUAL "")
      set(relative ".")
    endif()
    json_quote("${relative}" relative)
    set(${out} "${relative}" PARENT_SCOPE)
  endfunction()
  set(members)
  cmake_path(RELATIVE_PATH LUMORA_LIBRARY_HEADERS BASE_DIRECTORY ${CMAKE_BINARY_DIR} OUTPUT_VARIABLE headers)
  foreach(pair IN ITEMS "build|${CMAKE_BINARY_DIR}" "source|${CMAKE_SOURCE_DIR}" "generator|${CMAKE_GENERATOR}"
                        "library_headers|${headers}" "reply_before|${replyBefore}")
    string(REGEX MATCH "^([^|]*)[|](.*)$" pair "${pair}")
    json_quote("${CMAKE_MATCH_2}" value)
    list(APPEND members "\"${CMAKE_MATCH_1}\": ${value}")
  endforeach()
  set(layers)
  foreach(layer IN LISTS LUMORA_LAYERS)
    string(REGEX MATCH "^[^:]+" name "${layer}")
    string(REGEX REPLACE "^[^:]+:" "" folders "${layer}")
    string(STRIP "${folders}" folders)
    string(REGEX REPLACE "[ \t\n]+" ";" folders "${folders}")
    set(quoted)
    foreach(folder IN LISTS folders)
      json_quote("${folder}" folder)
      list(APPEND quoted "${folder}")
    endforeach()
    list(JOIN quoted ", " quoted)
    json_quote("${name}" name)
    list(APPEND layers "{\"name\": ${name}, \"folders\": [${quoted}]}")
  endforeach()
  list(JOIN layers ",\n  " layers)
  list(APPEND members "\"layers\": [\n  ${layers}]")
  lumora_targets_below(${CMAKE_SOURCE_DIR} everything ALL)
  foreach(member IN ITEMS libraries targets)
    if(member STREQUAL "libraries")
      set(names ${libraries})
    else()
      set(names ${everything})
    endif()
    set(entries)
    foreach(t IN LISTS names)
      get_target_property(folder ${t} SOURCE_DIR)
      folder_json("${folder}" folder)
      list(APPEND entries "\"${t}\": ${folder}")
    endforeach()
    list(JOIN entries ",\n  " entries)
    list(APPEND members "\"${member}\": {\n  ${entries}}")
  endforeach()
  set(directories)
  set(pending ${CMAKE_SOURCE_DIR})
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
    folder_json("${dir}" relative)
    list(APPEND directories "${relative}")
  endwhile()
  list(JOIN directories ", " directories)
  list(APPEND members "\"directories\": [${directories}]")
  list(JOIN members ",\n" json)
  # Written anew by every configure, so that the check runs after each.
  file(WRITE ${file} "{\n${json}\n}\n")
endfunction()

# The layers' order checked on what CMake resolved, after each generation: the settings
# the check reads are written anew by every configure, so that the check runs again after
# each (a build that changes nothing runs nothing). <libraries> are the libraries that
# offer header folders.
function(lumora_check_layers libraries)
  # The newest reply of the file API there is now, from the generation before: the one after
  # this configure replaces it (or removes it, when it finds no query).
  file(GLOB replies ${CMAKE_BINARY_DIR}/.cmake/api/v1/reply/index-*.json)
  set(replyBefore "")
  if(replies)
    list(SORT replies)
    list(GET replies -1 replyBefore)
    cmake_path(GET replyBefore FILENAME replyBefore)
  endif()
  set(settings ${LUMORA_SEAM_CHECK}/layers.json)
  lumora_write_seam_settings(${settings} "${libraries}" "${replyBefore}")
  file(GLOB checkFiles ${LUMORA_CMAKE_DIR}/seamcheck/*.py)
  add_custom_command(
    OUTPUT ${LUMORA_SEAM_CHECK}/layers-checked
    COMMAND ${LUMORA_SYSTEM_PYTHON} -B -S ${LUMORA_CMAKE_DIR}/seamcheck/layercheck.py --cmake ${CMAKE_COMMAND} ${settings}
    COMMAND ${CMAKE_COMMAND} -E touch ${LUMORA_SEAM_CHECK}/layers-checked
    DEPENDS ${settings} ${checkFiles}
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
