# Builds the package of pictures, sounds and texts from art/. The script knows what is up to date.
function(has_art_modules result python)
  execute_process(COMMAND ${python} -c "import fontTools, numpy, PIL" RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()
find_program(ART_PYTHON python3 HINTS /usr/bin VALIDATOR has_art_modules REQUIRED)

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS art/*.py)
set(build_art ${ART_PYTHON} -B ${PROJECT_SOURCE_DIR}/art/build.py --out ${SALON_PACKAGE})

add_custom_command(OUTPUT package.stamp
                   COMMAND ${build_art}
                   COMMAND ${CMAKE_COMMAND} -E touch package.stamp
                   DEPENDS ${art_sources}
                   COMMENT "Drawing the pictures and making the sounds")
add_custom_target(assets ALL DEPENDS package.stamp)
add_custom_target(contact-sheets COMMAND ${build_art} --contact-sheets ${CMAKE_BINARY_DIR}/contact-sheets)
