# Libraries a target loads when it first calls one of their functions, not when the program starts.
#
# korvan_link_on_first_use(target lib...) gives the target, for each named system library, one small
# function per name listed in firstuse/<lib>.functions (next to the target's CMakeLists.txt): the
# function jumps to the library's own the moment it is known, and the first call of any of them loads
# the library (see pdfcore_firstuse.cpp). The target is not linked with those libraries, so the
# dynamic loader neither maps nor relocates them at start. The target links with -z defs: a function
# of theirs missing from the lists is a link error, never a failure at run time.
#
# The packages of those libraries are added to the Debian package's dependencies, which
# dpkg-shlibdeps no longer finds among the target's needed libraries.

function(korvan_link_on_first_use target)
  set(_libraries "")
  set(_names "")
  set(_library_of "")
  set(_trampolines "")
  set(_packages "")
  set(_index 0)
  set(_library_index 0)
  foreach(lib IN LISTS ARGN)
    set(_list ${CMAKE_CURRENT_SOURCE_DIR}/firstuse/${lib}.functions)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_list})
    find_library(_path_${lib} NAMES ${lib} REQUIRED)
    get_filename_component(_real ${_path_${lib}} REALPATH)
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${_real} OUTPUT_VARIABLE _dynamic RESULT_VARIABLE _failed)
    string(REGEX MATCH "SONAME +([^ \n]+)" _soname_line "${_dynamic}")
    if(_failed OR NOT CMAKE_MATCH_1)
      message(FATAL_ERROR "no SONAME found in ${_real} for ${lib}")
    endif()
    string(APPEND _libraries "    \"${CMAKE_MATCH_1}\",\n")
    execute_process(COMMAND dpkg-query -S ${_real} OUTPUT_VARIABLE _owner RESULT_VARIABLE _failed
                    ERROR_QUIET)
    if(NOT _failed)
      string(REGEX MATCH "^[^:]+" _package "${_owner}")
      list(APPEND _packages ${_package})
      set(KORVAN_FIRST_USE_PACKAGE_OF_${lib} ${_package} CACHE INTERNAL "package of a library loaded on first use")
    endif()
    file(STRINGS ${_list} _functions REGEX "^[A-Za-z_][A-Za-z0-9_]*$")
    foreach(fn IN LISTS _functions)
      string(APPEND _names "    \"${fn}\",\n")
      string(APPEND _library_of "${_library_index}, ")
      string(APPEND _trampolines "KORVAN_FIRST_USE(${fn}, ${_index})\n")
      math(EXPR _index "${_index} + 1")
    endforeach()
    math(EXPR _library_index "${_library_index} + 1")
  endforeach()
  # pdfcore_firstuse.cpp keeps a handle for each library in a table of kMaxLibraries.
  if(_library_index GREATER 32)
    message(FATAL_ERROR "more than 32 libraries loaded on first use: raise kMaxLibraries in pdfcore_firstuse.cpp")
  endif()

  set(_out ${CMAKE_CURRENT_BINARY_DIR}/${target}_firstuse_functions.cpp)
  file(CONFIGURE OUTPUT ${_out} @ONLY CONTENT [=[
// Made by korvan_link_on_first_use (cmake/KorvanFirstUseLibraries.cmake): do not edit.
#include "pdfcore_firstuse.h"

namespace pdfcore::firstuse {

const char* const kLibraries[] = {
@_libraries@};
const char* const kFunctions[] = {
@_names@};
const unsigned char kLibraryOf[] = {@_library_of@};
void* g_addresses[sizeof kFunctions / sizeof kFunctions[0]];

} // namespace pdfcore::firstuse

@_trampolines@
]=])
  target_sources(${target} PRIVATE ${_out})
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  # A sanitizer's run-time library is linked into the program, not into shared libraries, with clang.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_link_options(${target} PRIVATE -Wl,-z,defs)
  endif()
  if(_packages)
    list(REMOVE_DUPLICATES _packages)
    string(REPLACE ";" ", " _packages "${_packages}")
    set(KORVAN_FIRST_USE_PACKAGES "${_packages}" CACHE INTERNAL "packages of libraries loaded on first use")
  endif()
endfunction()
