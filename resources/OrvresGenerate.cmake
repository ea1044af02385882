# orvres_generate(<target> FUNCTION <name> TABLES <file>... [SHARED])
#
# Compiles resource tables (strings, menus, dialog templates, bitmaps) into a
# library <target> whose C function <name>() returns the OrvresModule of
# them. STATIC unless SHARED is given. The tables' language is described at
# the top of resources/strings.txt, menus.txt, dialogs.txt and bitmaps.txt.
function(orvres_generate target)
  cmake_parse_arguments(G "SHARED" "FUNCTION" "TABLES" ${ARGN})
  if(NOT G_FUNCTION OR NOT G_TABLES)
    message(FATAL_ERROR "orvres_generate(${target}): FUNCTION and TABLES are required")
  endif()
  set(tables)
  foreach(t IN LISTS G_TABLES)
    get_filename_component(abs ${t} ABSOLUTE)
    list(APPEND tables ${abs})
  endforeach()
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_tables.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND orvres_gen --function ${G_FUNCTION} --output ${out} ${tables}
    DEPENDS orvres_gen ${tables}
    COMMENT "Compiling resource tables of ${target}"
    VERBATIM)
  if(G_SHARED)
    add_library(${target} SHARED ${out})
  else()
    add_library(${target} STATIC ${out})
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
