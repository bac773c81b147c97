# Compiles each keyword variant of ROOT/SHADER to OUTPUT[.KEYWORD...].spv, then lists the choices, a line for
# each, in OUTPUT.keywords.
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${ROOT}/${SHADER} choices REGEX "^#pragma keywords ")
list(TRANSFORM choices REPLACE "^#pragma keywords +" "")

set(variants spv)
set(last_first ${choices})
list(REVERSE last_first)
foreach(choice ${last_first})
  separate_arguments(choice)
  set(longer)
  foreach(keyword ${choice})
    list(TRANSFORM variants PREPEND ${keyword}. OUTPUT_VARIABLE with_keyword)
    list(APPEND longer ${with_keyword})
  endforeach()
  set(variants ${longer})
endforeach()

foreach(path ${OUTPUT} ${DEPFILE})
  cmake_path(GET path PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
endforeach()

set(includes)
foreach(variant ${variants})
  string(REPLACE . ";" parts ${variant})
  list(REMOVE_ITEM parts _)
  list(JOIN parts . ending)
  list(POP_BACK parts)
  list(TRANSFORM parts PREPEND -D)
  # -g keeps the names that binding goes by.
  execute_process(
    COMMAND ${GLSLC} --target-env=vulkan1.2 -O -g -Werror -fauto-bind-uniforms -I ${ROOT} ${parts}
            -MD -MT - -MF ${DEPFILE} ${ROOT}/${SHADER} -o ${OUTPUT}.${ending}
    COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${DEPFILE} rule)
  string(REGEX REPLACE "^-:|\n" "" rule "${rule}")
  string(APPEND includes "${rule}")
endforeach()

file(WRITE ${DEPFILE} "${OUTPUT}.keywords:${includes}\n")
list(JOIN choices "\n" listing)
file(WRITE ${OUTPUT}.keywords "${listing}")
