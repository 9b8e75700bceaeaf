# The check of gefbaum/'s area folders (cmake/gefbaum_bereiche.cmake) on a
# small tree of its own: an ordered tree passes; a source file left in
# gefbaum/ itself, a folder that is no area, and two headers of one name in
# two areas each stop it, naming the file.
#
#   cmake -DPRUEFUNG=cmake/gefbaum_bereiche.cmake -DARBEIT=DIR -P this file

if(NOT PRUEFUNG OR NOT ARBEIT)
  message(FATAL_ERROR "usage: cmake -DPRUEFUNG=FILE -DARBEIT=DIR -P ${CMAKE_SCRIPT_MODE_FILE}")
endif()
set(baum "${ARBEIT}/gefbaum")
file(REMOVE_RECURSE "${ARBEIT}")
file(WRITE "${baum}/kern/gefreg.cpp" "")
file(WRITE "${baum}/kern/gefbaum.h" "")
file(WRITE "${baum}/tabellen/geftabelle.h" "")
file(WRITE "${ARBEIT}/form/formgewinn.h" "")

# lauf(ERWARTUNG TEXT): runs the check; ERWARTUNG is ok or fehler, TEXT a
# part of the message a refusal must hold.
function(lauf erwartung text)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DGEFBAUM_DIR=${baum} "-DGEF_WEITERE_HEADER_DIRS=${ARBEIT}/form" -P ${PRUEFUNG}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(erwartung STREQUAL "ok" AND NOT rc EQUAL 0)
    message(FATAL_ERROR "an ordered tree was refused:\n${err}")
  endif()
  if(erwartung STREQUAL "fehler")
    if(rc EQUAL 0)
      message(FATAL_ERROR "not refused: ${text}")
    endif()
    string(FIND "${err}" "${text}" stelle)
    if(stelle EQUAL -1)
      message(FATAL_ERROR "the refusal does not name ${text}:\n${err}")
    endif()
  endif()
endfunction()

lauf(ok "")
file(WRITE "${baum}/streu.cpp" "")
lauf(fehler "gefbaum/streu.cpp lies outside the area folders")
file(REMOVE "${baum}/streu.cpp")
file(MAKE_DIRECTORY "${baum}/neu")
lauf(fehler "gefbaum/neu/ is no area folder")
file(REMOVE_RECURSE "${baum}/neu")
file(WRITE "${baum}/gewinn/gefbaum.h" "")
lauf(fehler "two headers named gefbaum.h")
file(REMOVE "${baum}/gewinn/gefbaum.h")
file(WRITE "${baum}/gewinn/formgewinn.h" "")
lauf(fehler "two headers named formgewinn.h")
file(REMOVE "${baum}/gewinn/formgewinn.h")
lauf(ok "")
file(REMOVE_RECURSE "${ARBEIT}")
