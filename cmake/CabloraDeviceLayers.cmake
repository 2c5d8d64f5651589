# The device layer's libraries, one per layer, shared by the native build and the web build.
#
# cablora_device_layer(NAME [FOLDERS dirs...] [HEADERS files...] [CALLEES layers...]) makes
# cablora_platform_NAME from the folders' sources. Its include root holds links to those folders (or to
# single headers) at their paths under the source root, so its files and its callers include them as
# "platform/<folder>/file.h" and see nothing of the layers above.
function(cablora_device_layer name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;HEADERS;CALLEES" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/device-layers/${name})
  foreach(path IN LISTS ARG_FOLDERS ARG_HEADERS)
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  cablora_sources(layer_sources ${ARG_FOLDERS})
  set(target cablora_platform_${name})
  # A layer of headers alone (the seam) is an interface library: it hands on what a library would.
  if(layer_sources)
    add_library(${target} STATIC ${layer_sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${root})
  target_link_libraries(${target} ${scope} cablora_platform_api)
  foreach(callee IN LISTS ARG_CALLEES)
    target_link_libraries(${target} ${scope} cablora_platform_${callee})
  endforeach()
  # Each library layer and the layers it may call, for the test that checks what its code calls.
  if(layer_sources)
    string(REPLACE ";" "," callees "${ARG_CALLEES}")
    set_property(GLOBAL APPEND PROPERTY CABLORA_DEVICE_LAYERS "${name}:${callees}")
  endif()
endfunction()

# Every layer of the device from the ground up to the assembly (platform/device). `image_target` is the
# image codec library (the header-only stb) that the GIF and PNG code compiles against; `backend_folders`
# the backends this build has besides the headless one and the host services.
function(cablora_device_layers image_target)
  set(backend_folders ${ARGN})
  cablora_device_layer(core FOLDERS platform/core)
  cablora_device_layer(services FOLDERS platform/services CALLEES core)
  cablora_device_layer(gdi FOLDERS platform/gdi CALLEES core)
  cablora_device_layer(text FOLDERS platform/text CALLEES gdi)
  cablora_device_layer(resources FOLDERS platform/resources CALLEES gdi services)
  cablora_device_layer(backend_seam FOLDERS platform/seam CALLEES gdi)
  cablora_device_layer(window FOLDERS platform/window CALLEES services gdi text backend_seam)
  cablora_device_layer(menus FOLDERS platform/menus CALLEES window resources)
  cablora_device_layer(message_box FOLDERS platform/message_box CALLEES menus)
  cablora_device_layer(htmlview FOLDERS platform/htmlview CALLEES window)
  cablora_device_layer(backends
    FOLDERS platform/backends/headless platform/backends/host ${backend_folders}
    CALLEES backend_seam services resources)
  cablora_device_layer(device FOLDERS platform/device
    CALLEES backends htmlview message_box menus window resources text gdi services core)
  target_link_libraries(cablora_platform_resources PRIVATE ${image_target})
  target_link_libraries(cablora_platform_backends PRIVATE ${image_target})
  target_compile_definitions(cablora_platform_device PRIVATE CABLORA_VERSION="${PROJECT_VERSION}")
  # The entry layer: the file that puts the device together with the build's backends
  # (platform/entry/device_assembly.cpp). The mains call it first thing; tests and tools, which have mains
  # of their own, get it from a start-up initializer, so every native link that takes the device names
  # the file's symbol as one it must have and the file comes along from the library. The mains beside
  # it are built by each build for itself.
  add_library(cablora_platform_entry STATIC ${PROJECT_SOURCE_DIR}/platform/entry/device_assembly.cpp)
  target_link_libraries(cablora_platform_entry PUBLIC cablora_platform_device)
  target_link_options(cablora_platform_entry INTERFACE "LINKER:--undefined=cablora_device_assembly")
  # The whole device, for the executable, the tools and the tests of the device's own parts.
  add_library(cablora_platform INTERFACE)
  target_link_libraries(cablora_platform INTERFACE cablora_platform_entry)
endfunction()
