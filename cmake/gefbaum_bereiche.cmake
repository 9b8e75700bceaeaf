# The declaration's classes live in gefbaum/ in one folder per area. Every
# area folder is both a source folder and an include folder, so a file has
# to lie in one of them: a file the globs miss would vanish from the build
# without a link error (a file of static registrations, say), and two
# headers of one name would make an include depend on the order of the
# include folders. This file names the areas and stops the configure run on
# either fault. plugin.cmake includes it; the test of the check runs it as a
# script on a folder of its own:
#
#   cmake -DGEFBAUM_DIR=DIR [-DGEF_WEITERE_HEADER_DIRS=A;B] -P cmake/gefbaum_bereiche.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.16)
endif()

set(GEF_BEREICHE
  kern        # root, recalculation, load conversion and checks, result tables, registration
  verteilung  # income items, the share table, rows in step, distribution by hand
  allgemein   # general data, recipient, adviser
  beteiligte  # partner list and record, entry and exit, key, shares per period, renumbering
  gewinn      # the profit kinds and their sub-forms
  tabellen    # the frame and families of per-partner tables and record lists
  vermietung  # rental income, its parts, the owner-occupied home
  kapital     # capital income
  ausland     # foreign income
  sonstige    # other income, creditable taxes, donations, pensions
  dialoge     # shared dialog pieces and texts
)

function(gef_pruefe_bereiche gefbaum_dir weitere_header_dirs)
  set(fehler "")
  file(GLOB eintraege LIST_DIRECTORIES true RELATIVE "${gefbaum_dir}" "${gefbaum_dir}/*")
  foreach(e IN LISTS eintraege)
    if(IS_DIRECTORY "${gefbaum_dir}/${e}")
      if(NOT e IN_LIST GEF_BEREICHE)
        string(APPEND fehler "\n  gefbaum/${e}/ is no area folder (cmake/gefbaum_bereiche.cmake lists them)")
      endif()
    else()
      string(APPEND fehler "\n  gefbaum/${e} lies outside the area folders: move it into the folder of its area")
    endif()
  endforeach()
  foreach(b IN LISTS GEF_BEREICHE)
    file(GLOB_RECURSE tiefer LIST_DIRECTORIES true RELATIVE "${gefbaum_dir}/${b}" "${gefbaum_dir}/${b}/*/*")
    file(GLOB unter LIST_DIRECTORIES true RELATIVE "${gefbaum_dir}/${b}" "${gefbaum_dir}/${b}/*")
    foreach(u IN LISTS unter)
      if(IS_DIRECTORY "${gefbaum_dir}/${b}/${u}")
        string(APPEND fehler "\n  gefbaum/${b}/${u}/: the area folders hold files, no folders")
      endif()
    endforeach()
  endforeach()
  # header names over every include folder of the plug-in
  set(gesehen "")
  set(header_dirs "")
  foreach(b IN LISTS GEF_BEREICHE)
    list(APPEND header_dirs "${gefbaum_dir}/${b}")
  endforeach()
  list(APPEND header_dirs ${weitere_header_dirs})
  foreach(d IN LISTS header_dirs)
    file(GLOB hs "${d}/*.h")
    foreach(h IN LISTS hs)
      get_filename_component(n "${h}" NAME)
      string(MAKE_C_IDENTIFIER "${n}" schluessel)
      if(DEFINED _gef_header_${schluessel})
        string(APPEND fehler "\n  two headers named ${n}: ${_gef_header_${schluessel}} and ${h}")
      else()
        set(_gef_header_${schluessel} "${h}")
      endif()
    endforeach()
  endforeach()
  if(fehler)
    message(FATAL_ERROR "The plug-in's folders are out of order:${fehler}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT GEFBAUM_DIR)
    message(FATAL_ERROR "usage: cmake -DGEFBAUM_DIR=DIR -P ${CMAKE_SCRIPT_MODE_FILE}")
  endif()
  gef_pruefe_bereiche("${GEFBAUM_DIR}" "${GEF_WEITERE_HEADER_DIRS}")
  message(STATUS "gefbaum areas in order")
endif()
