# Assets are drawn and synthesised at build time by gridiron-assetgen, a host
# program; nothing it makes is committed. The web build reuses a host build of
# it (GRIDIRON_HOST_ASSETGEN) because it cannot run wasm at build time.
set(GRIDIRON_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
set(GRIDIRON_ASSET_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
file(GLOB ASSETGEN_SOURCES CONFIGURE_DEPENDS assets/*.cpp assets/*.h)
if(NOT EXISTS ${GRIDIRON_ASSET_FONT})
  message(FATAL_ERROR "DejaVu Sans not found. Install it with: apt-get install fonts-dejavu-core")
endif()

if(EMSCRIPTEN)
  set(GRIDIRON_HOST_ASSETGEN "" CACHE FILEPATH "A native gridiron-assetgen to run for the web build")
  if(NOT GRIDIRON_HOST_ASSETGEN)
    message(FATAL_ERROR "The web build needs GRIDIRON_HOST_ASSETGEN (./play --web sets it)")
  endif()
  set(ASSETGEN_COMMAND ${GRIDIRON_HOST_ASSETGEN})
else()
  add_executable(gridiron-assetgen ${ASSETGEN_SOURCES})
  target_include_directories(gridiron-assetgen PRIVATE ${CMAKE_SOURCE_DIR})
  find_package(Threads REQUIRED)
  target_link_libraries(gridiron-assetgen PRIVATE gridiron_stb Threads::Threads)
  # The generator runs in every build: keep it optimised even in Debug.
  target_compile_options(gridiron-assetgen PRIVATE -O2)
  set(ASSETGEN_COMMAND $<TARGET_FILE:gridiron-assetgen>)
  set(ASSETGEN_DEPENDS gridiron-assetgen)
endif()

# The folder is wiped first so a renamed asset never lingers under its old path.
set(ASSET_STAMP ${GRIDIRON_ASSET_DIR}/.stamp)
add_custom_command(
  OUTPUT ${ASSET_STAMP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${GRIDIRON_ASSET_DIR}
  COMMAND ${ASSETGEN_COMMAND} ${GRIDIRON_ASSET_DIR} ${GRIDIRON_ASSET_FONT}
  COMMAND ${CMAKE_COMMAND} -E touch ${ASSET_STAMP}
  DEPENDS ${ASSETGEN_DEPENDS} ${ASSETGEN_SOURCES}
  COMMENT "Generating textures, sprites, fonts and sounds")
add_custom_target(gridiron_assets ALL DEPENDS ${ASSET_STAMP})
