# The declaration plug-in. Its code is compiled once as an object library:
# the loadable module that the host program opens at run time is built from
# it, and the tests link the same objects directly.
file(GLOB GEF_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/gefbaum/*.cpp
  ${PROJECT_SOURCE_DIR}/form/*.cpp
  ${PROJECT_SOURCE_DIR}/xxprt/*.cpp)
file(GLOB GEF_HEADERS CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/gefbaum/*.h
  ${PROJECT_SOURCE_DIR}/form/*.h
  ${PROJECT_SOURCE_DIR}/xxprt/*.h
  ${PROJECT_SOURCE_DIR}/ztools/inc/base/*.h)

add_library(gef_obj OBJECT ${GEF_SOURCES} ${GEF_HEADERS})
target_include_directories(gef_obj PUBLIC
  ${PROJECT_SOURCE_DIR}/gefbaum
  ${PROJECT_SOURCE_DIR}/form
  ${PROJECT_SOURCE_DIR}/xxprt
  ${PROJECT_SOURCE_DIR}/ztools/inc/base)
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
