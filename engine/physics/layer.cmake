# 3D physics on Bullet. Bullet stays an implementation detail: its headers are only included by
# the layer's .cpp files.
find_package(Bullet REQUIRED)
ks_add_layer(ks_engine_physics ${CMAKE_CURRENT_SOURCE_DIR}/physics DEPS ks_engine_core)
target_include_directories(ks_engine_physics SYSTEM PRIVATE ${BULLET_INCLUDE_DIRS})
target_link_libraries(ks_engine_physics PRIVATE ${BULLET_LIBRARIES})
