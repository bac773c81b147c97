set_property(SOURCE tools/bake/jobs/job.cpp PROPERTY COMPILE_DEFINITIONS
             VORNLY_PROJECT_FOLDER="${PROJECT_SOURCE_DIR}")

add_executable(vornly-bake tools/bake/main.cpp)
target_link_libraries(vornly-bake PRIVATE bake CLI11::CLI11)
target_compile_options(vornly-bake PRIVATE -O0)

if(NOT VORNLY_SANITIZERS)
  # It runs in every build, and works out for itself what is stale.
  add_custom_target(baked COMMAND vornly-bake --assets ${VORNLY_ASSETS} COMMENT "Baking assets")
  add_dependencies(baked shaders)
  add_dependencies(assets baked)
endif()
