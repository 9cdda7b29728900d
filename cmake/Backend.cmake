# The window backend (GLFW + OpenGL ES 3 / WebGL2 + OpenAL) and the game program.
file(GLOB GL_SOURCES CONFIGURE_DEPENDS platform/gl/*.cpp)
file(GLOB APP_SOURCES CONFIGURE_DEPENDS app/*.cpp)
add_library(gridiron_gl STATIC ${GL_SOURCES})
target_link_libraries(gridiron_gl PUBLIC gridiron_platform)
if(EMSCRIPTEN)
  add_executable(gridiron ${APP_SOURCES})
  target_link_libraries(gridiron PRIVATE gridiron_game gridiron_gl)
  set_target_properties(gridiron PROPERTIES SUFFIX ".js")
  target_link_options(gridiron PRIVATE
    -sUSE_GLFW=3 -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
    -lopenal "--preload-file=${GRIDIRON_ASSET_DIR}@/assets"
    -sEXPORTED_RUNTIME_METHODS=['FS'])
  add_dependencies(gridiron gridiron_assets)
  # Our own page (emscripten's HTML output needs tools Debian leaves out).
  add_custom_command(TARGET gridiron POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/bin/index.html)
  set_property(TARGET gridiron APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html)
else()
  target_link_libraries(gridiron_gl PUBLIC glfw ${OPENAL_LIBRARY} ${GLESV2_LIBRARY} ${EGL_LIBRARY})
  target_include_directories(gridiron_gl PRIVATE ${OPENAL_INCLUDE_DIR})
  add_executable(gridiron ${APP_SOURCES})
  target_link_libraries(gridiron PRIVATE gridiron_game gridiron_gl)
  add_dependencies(gridiron gridiron_assets)
  # Screenshots of a real down, driven by the simulator's bots.
  add_executable(gridiron-shots app/shots/shots_main.cpp)
  target_link_libraries(gridiron-shots PRIVATE gridiron_sim_lib gridiron_gl)
  add_dependencies(gridiron-shots gridiron_assets)
  # Pictures of the team editor's windows and celebrations.
  add_executable(gridiron-editor-shots app/shots/editor_shots.cpp)
  target_link_libraries(gridiron-editor-shots PRIVATE gridiron_sim_lib gridiron_gl)
  add_dependencies(gridiron-editor-shots gridiron_assets)
endif()
