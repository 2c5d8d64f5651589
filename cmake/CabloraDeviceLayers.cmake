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
  cablora_device_layer(menus FOLDERS platform/menus CALLEES window)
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
  # The layers below the device reach it for what they declare and it defines (their parts of the one
  # Device, the window system's link to the screen and the log): the linker takes that cycle as it
  # takes every other, by seeing the layers more than once (five times: a chain of references up and
  # down the layers, as a fuzz target that starts at the services pulls in, needs that many).
  foreach(layer IN ITEMS core services gdi text resources window menus message_box htmlview backends)
    target_link_libraries(cablora_platform_${layer} INTERFACE $<LINK_ONLY:cablora_platform_device>)
  endforeach()
  set_property(TARGET cablora_platform_device PROPERTY LINK_INTERFACE_MULTIPLICITY 5)
  # The entry layer's table of the build's backends, which the device's start-up picks from; the mains
  # beside it are built by each build for itself.
  add_library(cablora_platform_entry STATIC ${PROJECT_SOURCE_DIR}/platform/entry/built_in_backends.cpp)
  target_link_libraries(cablora_platform_entry PUBLIC cablora_platform_device)
  target_link_libraries(cablora_platform_device INTERFACE $<LINK_ONLY:cablora_platform_entry>)
  # The whole device, for the executable, the tools and the tests of the device's own parts.
  add_library(cablora_platform INTERFACE)
  target_link_libraries(cablora_platform INTERFACE cablora_platform_entry)
endfunction()
