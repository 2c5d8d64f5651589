# Collects the sources of one folder, so adding a file to a folder needs no edit here.
function(cablora_sources out_var)
  set(found "")
  foreach(dir IN LISTS ARGN)
    file(GLOB dir_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND found ${dir_sources})
  endforeach()
  set(${out_var} ${found} PARENT_SCOPE)
endfunction()
