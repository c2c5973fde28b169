# The game is built in layers, each folder its own static library that names the layers it
# builds on: engine, sdk, then foundation beside unlock_graph, monetization, race, park,
# content and app. Two checks keep the order:
# - every layer library is also linked, whole, into a small program with nothing but the
#   layers below it, so a call into a higher layer is an undefined reference at build time;
# - the test `Layers.NoFolderIncludesOneAbove` refuses an #include of a higher folder.

# velkaro_layer(<folder> DEPENDS <lower layer targets...>) builds velkaro_<folder> from the
# folder's sources.
function(velkaro_layer folder)
  cmake_parse_arguments(LAYER "" "" "DEPENDS" ${ARGN})
  set(target velkaro_${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  add_library(${target} STATIC ${sources} ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${LAYER_DEPENDS})
  velkaro_warnings(${target})
  velkaro_layer_link_check(${target})
endfunction()

# Links the whole of a layer library against only what it declares.
function(velkaro_layer_link_check target)
  add_executable(${target}_linkcheck ${CMAKE_SOURCE_DIR}/cmake/linkcheck_main.cpp)
  target_link_libraries(${target}_linkcheck PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
endfunction()
