# The link check of the layers' order: lumora_check_links(<target>) refuses a link of a
# target, library or program, against LUMORA_LAYERS (the layers bottom first, each
# "<name>: <folders of the source tree>"; the root CMakeLists.txt sets the suite's). A
# target links only the libraries of the layers below its own and, within its own layer,
# those of its own folder; targets at the root of the source tree are linked by all, and
# imported and aliased targets are not the suite's. The configure stops on the first
# refused link, naming the two targets and their layers, and on a target whose folder no
# layer holds.

# The layer of a target: its index in LUMORA_LAYERS into <out>, its name into <out>_NAME;
# -1 for a target at the root, empty for a folder no layer holds.
function(lumora_layer_of target out)
  get_target_property(dir ${target} SOURCE_DIR)
  cmake_path(RELATIVE_PATH dir BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE folder)
  if(folder STREQUAL "" OR folder STREQUAL ".")
    set(${out} -1 PARENT_SCOPE)
    set(${out}_NAME "" PARENT_SCOPE)
    return()
  endif()
  set(best "")
  set(bestLength 0)
  set(index 0)
  foreach(layer IN LISTS LUMORA_LAYERS)
    string(REGEX MATCH "^[^:]+" name "${layer}")
    string(REGEX REPLACE "^[^:]+:" "" folders "${layer}")
    string(REGEX REPLACE "[ \t\n]+" ";" folders "${folders}")
    foreach(f IN LISTS folders)
      string(LENGTH "${f}" length)
      if(f AND (folder STREQUAL f OR folder MATCHES "^${f}/") AND length GREATER bestLength)
        set(best ${index})
        set(bestName "${name}")
        set(bestLength ${length})
      endif()
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
  set(${out}_NAME "${bestName}" PARENT_SCOPE)
endfunction()
# Refuses a link of a target against the layers' order.
function(lumora_check_links target)
  lumora_layer_of(${target} layer)
  get_target_property(dir ${target} SOURCE_DIR)
  cmake_path(RELATIVE_PATH dir BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE folder)
  if(layer STREQUAL "")
    message(FATAL_ERROR "${target}: its folder ${folder}/ stands in no layer: give the folder its place in "
                        "the layers' order (LUMORA_LAYERS in the root CMakeLists.txt)")
  endif()
  set(links)
  foreach(property IN ITEMS LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(items ${target} ${property})
    if(items)
      list(APPEND links ${items})
    endif()
  endforeach()
  list(TRANSFORM links REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1")
  list(REMOVE_DUPLICATES links)
  foreach(other IN LISTS links)
    if(NOT TARGET ${other})
      continue()
    endif()
    get_target_property(imported ${other} IMPORTED)
    get_target_property(aliased ${other} ALIASED_TARGET)
    if(imported OR aliased)
      continue()
    endif()
    lumora_layer_of(${other} otherLayer)
    get_target_property(otherDir ${other} SOURCE_DIR)
    cmake_path(RELATIVE_PATH otherDir BASE_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE otherFolder)
    if(otherLayer STREQUAL "" OR otherLayer LESS layer OR otherLayer EQUAL -1
       OR (otherLayer EQUAL layer AND otherFolder STREQUAL folder))
      continue()
    endif()
    if(otherLayer EQUAL layer)
      set(why "${folder}/ and ${otherFolder}/ both stand in the layer \"${layer_NAME}\", where a target links only the libraries of its own folder")
    else()
      string(CONCAT why "${folder}/ stands in the layer \"${layer_NAME}\", below ${otherFolder}/'s layer "
                        "\"${otherLayer_NAME}\", and a target links only the libraries of the layers below its own")
    endif()
    message(FATAL_ERROR "${target} may not link ${other}: ${why} (the layers' order: LUMORA_LAYERS in the root "
                        "CMakeLists.txt)")
  endforeach()
endfunction()
