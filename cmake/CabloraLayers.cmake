# One layer of the program: a static library of one folder's sources, linking the layers it may call.
#
# cablora_layer(NAME [CALLEES...]) makes cablora_NAME from NAME/*.cpp. Its headers are included as
# "NAME/file.h" through an include root that holds nothing but a link to the folder, so a layer sees
# the headers of itself, of its callees (whose roots it gets by linking them) and the platform's one
# API header, and no others.
function(cablora_layer name)
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${name} ${root}/${name} SYMBOLIC)
  cablora_sources(layer_sources ${name})
  add_library(cablora_${name} STATIC ${layer_sources})
  target_include_directories(cablora_${name} PUBLIC ${root})
  target_link_libraries(cablora_${name} PUBLIC cablora_platform_api)
  # Whatever links a layer links the device after it, without seeing the device's own headers.
  target_link_libraries(cablora_${name} INTERFACE $<LINK_ONLY:cablora_platform>)
  foreach(callee IN LISTS ARGN)
    target_link_libraries(cablora_${name} PUBLIC cablora_${callee})
  endforeach()
endfunction()
