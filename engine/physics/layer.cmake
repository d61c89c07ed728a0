# 3D physics on Bullet. Bullet stays an implementation detail: its headers are only included by
# the layer's .cpp files.
ks_add_layer(ks_engine_physics ${CMAKE_CURRENT_SOURCE_DIR}/physics DEPS ks_engine_core)
ks_use_bullet(ks_engine_physics)
