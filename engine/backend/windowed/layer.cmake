# The windowed backend: an SDL2 window with an OpenGL 3.3 core context, SDL2_mixer sound and
# SDL2_ttf text. SDL's headers stay inside the layer's .cpp files; OpenGL's types appear in the
# headers of its drawing parts.
find_package(SDL2 REQUIRED)
find_package(OpenGL REQUIRED)
find_package(PNG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(KS_SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(KS_SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)

ks_add_layer(ks_engine_backend_windowed ${CMAKE_CURRENT_SOURCE_DIR}/backend/windowed
  DEPS ks_engine_core ks_engine_backend_run ks_engine_render ks_engine_ui ks_engine_audio ks_engine_extras)
target_link_libraries(ks_engine_backend_windowed PRIVATE
  SDL2::SDL2 PkgConfig::KS_SDL2_MIXER PkgConfig::KS_SDL2_TTF OpenGL::GL PNG::PNG)
