# Includes run one way, down: a source file may include headers of its own layer and of the
# layers below it, never of a layer above. The configure step checks the source tree; the same
# check runs on any tree laid out the same way with
#   cmake -DZELVOR_LAYER_ROOT=DIR -P cmake/ZelvorLayers.cmake
# A folder belongs to the layer of its longest name below; tests, benchmarks and fuzz targets
# stand outside the layers and may include anything.

# The layers from the bottom up, each with its rank; folders of equal rank are side by side.
set(ZELVOR_LAYERS
  platform 0
  hidserv 1
  device 2
  app 3
  store 4
  model 5
  model/preview 6
  app/shell 7
  ui 8
  program 9
  tools 9)

# The rank of the layer a path (relative to the source root) lies in; empty outside the layers.
function(zelvor_layer_rank path out)
  set(rank "")
  set(longest 0)
  set(layers ${ZELVOR_LAYERS})
  while(layers)
    list(POP_FRONT layers folder folderRank)
    string(LENGTH "${folder}" length)
    string(FIND "${path}" "${folder}/" at)
    if(at EQUAL 0 AND length GREATER longest)
      set(rank ${folderRank})
      set(longest ${length})
    endif()
  endwhile()
  set(${out} "${rank}" PARENT_SCOPE)
endfunction()

# Fails the configure step (or the script) naming every include that runs up a layer.
function(zelvor_check_layers root)
  set(folders ${ZELVOR_LAYERS})
  list(FILTER folders EXCLUDE REGEX "^[0-9]+$")
  set(patterns "")
  foreach(folder IN LISTS folders)
    list(APPEND patterns "${root}/${folder}/*.cpp" "${root}/${folder}/*.hpp" "${root}/${folder}/*.c"
         "${root}/${folder}/*.h")
  endforeach()
  file(GLOB_RECURSE files RELATIVE "${root}" ${patterns})
  list(REMOVE_DUPLICATES files)
  set(upward "")
  foreach(file IN LISTS files)
    zelvor_layer_rank("${file}" from)
    file(STRINGS "${root}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
      zelvor_layer_rank("${header}" to)
      if(NOT to STREQUAL "" AND to GREATER from)
        string(APPEND upward "\n  ${file} includes \"${header}\", a layer above its own")
      endif()
    endforeach()
  endforeach()
  if(upward)
    message(FATAL_ERROR "Includes run down the layers only (cmake/ZelvorLayers.cmake):${upward}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND ZELVOR_LAYER_ROOT)
  zelvor_check_layers("${ZELVOR_LAYER_ROOT}")
endif()
