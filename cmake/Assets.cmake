# Compiles files into a binary, so that the app and each module carry their own art and sounds.

# embed_assets(<target> <function> <name>=<file>...)
# Defines `platform::Assets <function>()`; the function's name may have a namespace. Of two files with one name, the
# later one counts.
function(embed_assets target function)
  set(names "")
  foreach(entry IN LISTS ARGN)
    string(REGEX MATCH "^([^=]+)=(.+)$" _ "${entry}")
    list(APPEND names "${CMAKE_MATCH_1}")
    set("file_${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}")
  endforeach()
  list(REMOVE_DUPLICATES names)

  set(blobs "")
  set(rows "")
  set(files "")
  foreach(name IN LISTS names)
    string(MAKE_C_IDENTIFIER "${target}_${name}" symbol)
    list(APPEND files "${file_${name}}")
    string(APPEND blobs "EMBED(${symbol}, \"${file_${name}}\")\n")
    string(APPEND rows "        {\"${name}\", {${symbol}, ${symbol}_end}},\n")
  endforeach()

  string(REGEX MATCH "^((.*)::)?([^:]+)$" _ "${function}")
  set(namespace "${CMAKE_MATCH_2}")
  set(function "${CMAKE_MATCH_3}")
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_assets.cpp")
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/assets.cpp.in" "${source}" @ONLY)
  set_source_files_properties("${source}" PROPERTIES OBJECT_DEPENDS "${files}")
  target_sources(${target} PRIVATE "${source}")
endfunction()

# folder_assets(<list> <folder>)
# Appends the folder's art/*.svg, sounds/*.ogg and *.phrases to <list>, in the form that embed_assets takes.
function(folder_assets list folder)
  file(GLOB names CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/art/*.svg" "${folder}/sounds/*.ogg"
       "${folder}/*.phrases")
  list(TRANSFORM names REPLACE "^(.+)$" "\\1=${folder}/\\1")
  set(${list} ${${list}} ${names} PARENT_SCOPE)
endfunction()
