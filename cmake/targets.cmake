# Only other people's headers are precompiled, so a change of ours never rebuilds everything.
set(VORNLY_COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
  <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A static library of every source file below `folder` but main.cpp; the other arguments say what it links.
function(vornly_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  cmake_path(ABSOLUTE_PATH folder)
  cmake_path(GET folder PARENT_PATH include_root)
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} ${ARGN})
  target_precompile_headers(${name} PRIVATE ${VORNLY_COMMON_HEADERS})
endfunction()
