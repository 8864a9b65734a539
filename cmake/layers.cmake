# One library per layer of src/, each seeing only its own headers and those of the layers it links.
#
# Sources keep writing includes from the source root ("base/ini_file.h"), but no target has src/ itself on
# its include path. Instead each layer gets an include folder of its own in the build tree that mirrors
# only its folder: build/.../layer_includes/<target>/<folder>/ holds a link to each file of src/<folder>/
# but its .cpp files, and to the sub-folders that belong to the layer; never to a sub-folder that is a
# layer of its own (automation/com, scorers/word, ...). A layer's include folder is PUBLIC, so a library
# sees its own headers and, through what it links, those of the layers below it; an include of a layer
# above or beside it finds no file and fails to compile. The links are made at configure time; the globs
# below re-run configure when a file is added or removed.

# examhost_layer_include_folder(<name> <folder> <out_var> [SUBFOLDERS <sub>...]): makes the include folder
# `name` mirroring src/<folder> (its files, and the named sub-folders whole) and sets <out_var> to the
# folder to put on an include path.
function(examhost_layer_include_folder name folder out_var)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "SUBFOLDERS")
  set(source ${CMAKE_SOURCE_DIR}/src/${folder})
  set(root ${CMAKE_BINARY_DIR}/layer_includes/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES false ${source}/*)
  list(FILTER entries EXCLUDE REGEX "\\.cpp$")
  foreach(sub IN LISTS arg_SUBFOLDERS)
    list(APPEND entries ${source}/${sub})
  endforeach()
  foreach(entry IN LISTS entries)
    get_filename_component(entry_name ${entry} NAME)
    file(CREATE_LINK ${entry} ${root}/${folder}/${entry_name} SYMBOLIC)
  endforeach()
  set(${out_var} ${root} PARENT_SCOPE)
endfunction()

# examhost_layer(<target> <folder> [SUBFOLDERS <sub>...] [EXCLUDE <file>...] [BELOW <layer target>...]):
# the library of the layer in src/<folder>, compiled from the .cpp files of that folder but the excluded
# ones and of the named sub-folders, with its include folder PUBLIC and the layers right below it linked
# PUBLIC. A layer without sources (headers only) is an INTERFACE library.
function(examhost_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SUBFOLDERS;EXCLUDE;BELOW")
  set(source ${CMAKE_SOURCE_DIR}/src/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${source}/*.cpp)
  foreach(excluded IN LISTS arg_EXCLUDE)
    list(REMOVE_ITEM sources ${source}/${excluded})
  endforeach()
  foreach(sub IN LISTS arg_SUBFOLDERS)
    file(GLOB sub_sources CONFIGURE_DEPENDS ${source}/${sub}/*.cpp)
    list(APPEND sources ${sub_sources})
  endforeach()
  examhost_layer_include_folder(${target} ${folder} include_folder SUBFOLDERS ${arg_SUBFOLDERS})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${include_folder})
    target_link_libraries(${target} PUBLIC ${arg_BELOW})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_folder})
    target_link_libraries(${target} INTERFACE ${arg_BELOW})
  endif()
endfunction()
