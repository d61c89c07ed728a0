# 2D physics on Box2D.
find_package(box2d 2.4 REQUIRED)
ks_add_layer(ks_engine_physics2d ${CMAKE_CURRENT_SOURCE_DIR}/physics2d DEPS ks_engine_core)
# Box2D stays behind the layer's own headers.
target_link_libraries(ks_engine_physics2d PRIVATE box2d::box2d)
