# The authored coloring catalog as the build sees it. The build makes a set of
# files per level (working pictures, level files, renders), so it lists the
# levels at configure time; an edit of the catalog configures the build again.

# sc_read_coloring_catalog(CATALOG OUT_VAR): one entry per level in catalog
# order, "category|name|size|tolerance"; size defaults to 1024, tolerance (the
# importer's simplification setting) is empty unless the level sets it.
function(sc_read_coloring_catalog catalog out_var)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalog})
  file(READ ${catalog} text)
  string(JSON category_count LENGTH "${text}" categories)
  set(entries)
  foreach(c RANGE ${category_count})
    if(c EQUAL category_count)
      break()
    endif()
    string(JSON category GET "${text}" categories ${c} id)
    string(JSON level_count LENGTH "${text}" categories ${c} levels)
    foreach(l RANGE ${level_count})
      if(l EQUAL level_count)
        break()
      endif()
      string(JSON name GET "${text}" categories ${c} levels ${l} name)
      # Both become file names.
      if(NOT category MATCHES "^[a-z0-9_]+$" OR NOT name MATCHES "^[a-z0-9_]+$")
        message(FATAL_ERROR "${catalog}: '${category}/${name}' is not a plain a-z, 0-9 and _ name")
      endif()
      string(JSON size ERROR_VARIABLE missing GET "${text}" categories ${c} levels ${l} size)
      if(missing)
        set(size 1024)
      endif()
      string(JSON tolerance ERROR_VARIABLE missing GET "${text}" categories ${c} levels ${l} tolerance)
      if(missing)
        set(tolerance "")
      endif()
      list(APPEND entries "${category}|${name}|${size}|${tolerance}")
    endforeach()
  endforeach()
  set(${out_var} ${entries} PARENT_SCOPE)
endfunction()

# sc_unpack_coloring_level(ENTRY): sets level_category, level_name, level_size
# and level_tolerance from one entry of sc_read_coloring_catalog.
macro(sc_unpack_coloring_level entry)
  string(REPLACE "|" ";" _sc_fields "${entry}")
  list(GET _sc_fields 0 level_category)
  list(GET _sc_fields 1 level_name)
  list(GET _sc_fields 2 level_size)
  list(GET _sc_fields 3 level_tolerance)
endmacro()
