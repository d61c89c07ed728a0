# 3D physics on Bullet.
ks_add_layer(ks_engine_physics ${CMAKE_CURRENT_SOURCE_DIR}/physics DEPS ks_engine_core)
