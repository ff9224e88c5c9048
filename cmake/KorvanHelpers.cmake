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

# The sanitizer's flags for the sources of every target under dir (and its subfolders) named in
# KORVAN_SANITIZE_SOURCES. -O1 with line tables keeps them quick to build and their reports readable
# (file and line in every frame).
function(korvan_sanitize_sources dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.(c|cc|cpp)$")
        continue()
      endif()
      get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
      file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
      foreach(prefix IN LISTS KORVAN_SANITIZE_SOURCES)
        string(FIND "${relative}" "${prefix}" at)
        if(at EQUAL 0)
          set_property(SOURCE ${path} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS
                       ${KORVAN_SANITIZE_FLAGS} -O1 -g1)
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    korvan_sanitize_sources(${subdir})
  endforeach()
endfunction()
