# The declaration plug-in. Its code is compiled once as an object library:
# the loadable module that the host program opens at run time is built from
# it, and the tests link the same objects directly. The declaration's
# classes lie in gefbaum/ by area (cmake/gefbaum_bereiche.cmake names the
# areas and stops the configure run on a file outside them).
include(${CMAKE_CURRENT_LIST_DIR}/gefbaum_bereiche.cmake)
set(GEF_WEITERE_DIRS
  ${PROJECT_SOURCE_DIR}/form
  ${PROJECT_SOURCE_DIR}/xxprt
  ${PROJECT_SOURCE_DIR}/ztools/inc/base)
gef_pruefe_bereiche(${PROJECT_SOURCE_DIR}/gefbaum "${GEF_WEITERE_DIRS}")
# A file or folder added to gefbaum/ itself runs the check again at the next
# build (the glob's result is watched, not used).
file(GLOB GEF_GEFBAUM_OBEN LIST_DIRECTORIES true CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/gefbaum/*)
set(GEF_BEREICH_DIRS "")
set(GEF_SOURCE_GLOBS "")
set(GEF_HEADER_GLOBS "")
foreach(b IN LISTS GEF_BEREICHE)
  list(APPEND GEF_BEREICH_DIRS ${PROJECT_SOURCE_DIR}/gefbaum/${b})
  list(APPEND GEF_SOURCE_GLOBS ${PROJECT_SOURCE_DIR}/gefbaum/${b}/*.cpp)
  list(APPEND GEF_HEADER_GLOBS ${PROJECT_SOURCE_DIR}/gefbaum/${b}/*.h)
endforeach()
file(GLOB GEF_SOURCES CONFIGURE_DEPENDS
  ${GEF_SOURCE_GLOBS}
  ${PROJECT_SOURCE_DIR}/form/*.cpp
  ${PROJECT_SOURCE_DIR}/xxprt/*.cpp)
file(GLOB GEF_HEADERS CONFIGURE_DEPENDS
  ${GEF_HEADER_GLOBS}
  ${PROJECT_SOURCE_DIR}/form/*.h
  ${PROJECT_SOURCE_DIR}/xxprt/*.h
  ${PROJECT_SOURCE_DIR}/ztools/inc/base/*.h)

add_library(gef_obj OBJECT ${GEF_SOURCES} ${GEF_HEADERS})
target_include_directories(gef_obj PUBLIC ${GEF_BEREICH_DIRS} ${GEF_WEITERE_DIRS})
target_link_libraries(gef_obj PUBLIC kernix ${GEF_HOST_GUI_LIBS} Qt5::Core Qt5::Widgets)
target_compile_definitions(gef_obj PRIVATE GEF_LIBRARY)
set_target_properties(gef_obj PROPERTIES
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)

add_library(gef MODULE $<TARGET_OBJECTS:gef_obj>)
target_link_libraries(gef PRIVATE kernix ${GEF_HOST_GUI_LIBS} Qt5::Core Qt5::Widgets)
# The module's exports are a fixed list (cmake/gef.map): hidden visibility
# keeps the declaration's own code inside, and the list keeps in also what
# the compiler would export for the host's and the standard library's
# classes and templates the module uses.
if(UNIX AND NOT APPLE)
  target_link_options(gef PRIVATE "LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/gef.map")
  set_property(TARGET gef APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/gef.map)
endif()
