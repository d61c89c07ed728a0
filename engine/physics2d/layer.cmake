# 2D physics on Box2D.
ks_add_layer(ks_engine_physics2d ${CMAKE_CURRENT_SOURCE_DIR}/physics2d DEPS ks_engine_core)
