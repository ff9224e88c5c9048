# Sources of a target are every .cpp/.h below its folder, so a new class pair needs no list edit.
function(korvan_glob_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.c ${dir}/*.h ${dir}/*.hpp ${dir}/*.qrc)
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# A shared library of the product: sources globbed from its folder, headers reached from its root.
# An optional regular expression leaves out the sources of a subfolder built as a library of its own.
function(korvan_add_library name dir)
  korvan_glob_sources(_src ${dir})
  if(ARGC GREATER 2)
    list(FILTER _src EXCLUDE REGEX "${ARGV2}")
  endif()
  add_library(${name} SHARED ${_src})
  target_include_directories(${name} PUBLIC ${dir})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET default)
  # Calls and vtables inside the library bind to its own functions when the library is linked, not
  # by name lookups when every program starts: fewer symbol relocations before main().
  target_link_options(${name} PRIVATE -Wl,-Bsymbolic-functions)
endfunction()
