# One static library per layer; sources are every .cpp below the layer's folder.
function(ks_target_defaults target)
  target_compile_options(${target} PRIVATE ${KS_WARNINGS})
endfunction()

# ks_add_layer(<target> <folder> [DEPS dep...])
function(ks_add_layer target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT srcs)
    # A layer whose sources have not been written yet still links.
    set(stub ${CMAKE_BINARY_DIR}/stubs/${target}.cpp)
    file(WRITE ${stub} "// no sources yet\n")
    set(srcs ${stub})
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  ks_target_defaults(${target})
endfunction()

# ks_add_test_suite(<target> <folder> [DEPS dep...]): one GoogleTest binary for a folder of tests.
function(ks_add_test_suite target folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${target} ${srcs})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  ks_target_defaults(${target})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 120)
endfunction()

# Bullet's headers and libraries for a target that calls Bullet itself (the physics layer, and the
# tests and benchmarks that check it against Bullet).
function(ks_use_bullet target)
  find_package(Bullet REQUIRED)
  target_include_directories(${target} SYSTEM PRIVATE ${BULLET_INCLUDE_DIRS})
  target_link_libraries(${target} PRIVATE ${BULLET_LIBRARIES})
endfunction()
