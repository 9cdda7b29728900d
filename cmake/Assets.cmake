# Assets are drawn and synthesised at build time by gridiron-assetgen, a host
# program; nothing it makes is committed. The web build reuses a host build of
# it (GRIDIRON_HOST_ASSETGEN) because it cannot run wasm at build time.
set(GRIDIRON_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
file(GLOB ASSETGEN_SOURCES CONFIGURE_DEPENDS assets/*.cpp)

if(EMSCRIPTEN)
  set(GRIDIRON_HOST_ASSETGEN "" CACHE FILEPATH "A native gridiron-assetgen to run for the web build")
  if(NOT GRIDIRON_HOST_ASSETGEN)
    message(FATAL_ERROR "The web build needs GRIDIRON_HOST_ASSETGEN (./play --web sets it)")
  endif()
  set(ASSETGEN_COMMAND ${GRIDIRON_HOST_ASSETGEN})
else()
  add_executable(gridiron-assetgen ${ASSETGEN_SOURCES})
  target_link_libraries(gridiron-assetgen PRIVATE gridiron_stb glm::glm)
  set(ASSETGEN_COMMAND $<TARGET_FILE:gridiron-assetgen>)
  set(ASSETGEN_DEPENDS gridiron-assetgen)
endif()

set(ASSET_STAMP ${GRIDIRON_ASSET_DIR}/.stamp)
add_custom_command(
  OUTPUT ${ASSET_STAMP}
  COMMAND ${ASSETGEN_COMMAND} ${GRIDIRON_ASSET_DIR} /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  COMMAND ${CMAKE_COMMAND} -E touch ${ASSET_STAMP}
  DEPENDS ${ASSETGEN_DEPENDS} ${ASSETGEN_SOURCES}
  COMMENT "Generating textures, sprites, font atlas and sounds")
add_custom_target(gridiron_assets ALL DEPENDS ${ASSET_STAMP})
