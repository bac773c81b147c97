set(VORNLY_ASSETS ${PROJECT_BINARY_DIR}/assets)

# Everything that the game loads from its assets folder hangs on this target.
add_custom_target(assets ALL)

if(VORNLY_SANITIZERS)
  # Assets are the same in every build, so these borrow those of the release build above them.
  file(CREATE_LINK ../assets ${VORNLY_ASSETS} SYMBOLIC)
  return()
endif()

find_program(GLSLC glslc REQUIRED)
set(shader_root ${PROJECT_SOURCE_DIR}/shaders)
file(GLOB_RECURSE shaders CONFIGURE_DEPENDS RELATIVE ${shader_root}
     ${shader_root}/*.vert ${shader_root}/*.frag ${shader_root}/*.comp)

set(shader_outputs)
foreach(shader ${shaders})
  set(output ${VORNLY_ASSETS}/shaders/${shader})
  set(depfile ${PROJECT_BINARY_DIR}/shader_includes/${shader}.d)
  add_custom_command(
    OUTPUT ${output}.keywords
    COMMAND ${CMAKE_COMMAND} -DGLSLC=${GLSLC} -DROOT=${shader_root} -DSHADER=${shader} -DOUTPUT=${output}
            -DDEPFILE=${depfile} -P ${CMAKE_CURRENT_LIST_DIR}/compile_shader.cmake
    DEPENDS ${shader_root}/${shader} ${CMAKE_CURRENT_LIST_DIR}/compile_shader.cmake
    DEPFILE ${depfile}
    COMMENT "Compiling shader ${shader}")
  list(APPEND shader_outputs ${output}.keywords)
endforeach()

add_custom_target(shaders DEPENDS ${shader_outputs})
add_dependencies(assets shaders)
