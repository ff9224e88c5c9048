# Installing and packaging: `cmake --install` lays the program out as a Linux application under
# CMAKE_INSTALL_PREFIX, and CPack turns that layout into a Debian package (./package.sh).
#
#   lib/<package>/           the program, its own libraries (found through RUNPATH $ORIGIN, never in
#                            the public library path), Qt's image plug-in and the converter plug-in
#   bin/<package>            a link to the program, for `korvan FILE`
#   share/<package>/res/     the stamp pictures (the program looks beside its folder's name)
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man1, share/doc/<package>
#
# The edition chosen at configure time names the package and gives it its title.

set(_product ${CMAKE_SOURCE_DIR}/res/conf/${KORVAN_EDITION}/product.json)
file(READ ${_product} _product_json)
string(JSON KORVAN_TITLE GET "${_product_json}" Title)
string(JSON _bundle_id GET "${_product_json}" BundleId)
string(TOLOWER "${KORVAN_TITLE}" _package)
string(REGEX REPLACE "[^a-z0-9]+" "-" _package "${_package}")
string(REGEX REPLACE "^-+|-+$" "" _package "${_package}")
set(KORVAN_PACKAGE_NAME ${_package} CACHE INTERNAL "Name of the installed program and its package")
# The desktop entry keeps the name the program itself registers as the PDF viewer (the bundle id
# with anything but letters, digits, '-' and '_' made '_'), so the association finds this entry.
string(REGEX REPLACE "[^A-Za-z0-9_-]" "_" KORVAN_DESKTOP_ID "${_bundle_id}")
if(KORVAN_DESKTOP_ID STREQUAL "")
  set(KORVAN_DESKTOP_ID korvan)
endif()
# AppStream names components in reverse-DNS form; its launchable points at the desktop entry.
set(KORVAN_APPSTREAM_ID "com.example.korvan.${KORVAN_DESKTOP_ID}")

set(_libdir lib/${KORVAN_PACKAGE_NAME})
set(_datadir share/${KORVAN_PACKAGE_NAME})
set(_docdir share/doc/${KORVAN_PACKAGE_NAME})
set(_engine_libs pdfcore_sdk pdfprint_sdk)
set(_shipped_libs OxBase OxNetwork OxZip OxDesktopBus SmtpMime graphics ${_engine_libs} OxControl OxCore
                  OxPDFDocument OxPDF OxPrint KvTools)
# The program and its libraries find one another beside themselves, in the build folder as once
# installed: the run path is the same in both, so installing leaves it alone. (A build run path
# that differs is padded to the installed one's length with empty entries, which the loader reads
# as the current folder and searches for every system library.) The engine library needs only
# system libraries and has no run path; the print library finds it beside itself.
set_target_properties(Korvan ${_shipped_libs} PROPERTIES INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
set_target_properties(pdfcore_sdk PROPERTIES INSTALL_RPATH "")
install(TARGETS Korvan ${_shipped_libs} RUNTIME DESTINATION ${_libdir} LIBRARY DESTINATION ${_libdir})
install(TARGETS KvPngReader LIBRARY DESTINATION ${_libdir}/imageformats)
# The icon engine's entry is in OxControl (src/control/CMakeLists.txt): Qt finds it through this link.
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${_libdir}/iconengines\")
              file(CREATE_LINK ../libOxControl.so
                   \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${_libdir}/iconengines/libKvLazyIcon.so\" SYMBOLIC)")
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
              file(CREATE_LINK ../${_libdir}/Korvan
                   \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${KORVAN_PACKAGE_NAME}\" SYMBOLIC)")

# The converter plug-in ships installed: the same folder the archive unpacks into, beside the
# program, with its settings file. The program uses it when the user has none of their own.
# It uses the engine library, MuPDF's one copy. As built (and in its archive) it finds it in the
# build's library folder and, for an archive unpacked into a user's folder, where the package puts
# it; the installed copy three folders up from its own. The installed copy is made with that run
# path set, not rewritten by the install: a rewrite would have the build's run path padded with an
# empty entry, which the loader reads as the current folder.
set_target_properties(pdf_tool PROPERTIES BUILD_RPATH "${CMAKE_BINARY_DIR}/bin;/usr/${_libdir}")
set(_plugin_installed ${CMAKE_BINARY_DIR}/plugin-install/pdf_tool)
add_custom_command(OUTPUT ${_plugin_installed}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/plugin-install
  COMMAND ${CMAKE_STRIP} -o ${_plugin_installed} $<TARGET_FILE:pdf_tool>
  COMMAND ${CMAKE_COMMAND} -DFILE=${_plugin_installed} -DRUNPATH=$ORIGIN/../../..
          -P ${CMAKE_SOURCE_DIR}/cmake/KorvanSetRunPath.cmake
  DEPENDS pdf_tool ${CMAKE_SOURCE_DIR}/cmake/KorvanSetRunPath.cmake
  VERBATIM)
add_custom_target(pdf_tool_installed ALL DEPENDS ${_plugin_installed})
install(PROGRAMS ${_plugin_installed} DESTINATION ${_libdir}/tools/pdf_tool/bin)
install(FILES ${CMAKE_BINARY_DIR}/plugin/plugin.json ${CMAKE_BINARY_DIR}/bin/tools/pdf_tool/pdf_tool.conf
        DESTINATION ${_libdir}/tools/pdf_tool)

install(DIRECTORY ${CMAKE_SOURCE_DIR}/share/stamp DESTINATION ${_datadir}/res)

# Desktop integration, filled in with the edition's names.
set(_desk ${CMAKE_SOURCE_DIR}/share/desktop)
set(_gen ${CMAKE_BINARY_DIR}/desktop)
set(KORVAN_VERSION ${PROJECT_VERSION})
string(TIMESTAMP KORVAN_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP KORVAN_RELEASE_YEAR "%Y" UTC)
configure_file(${_desk}/korvan.desktop.in ${_gen}/${KORVAN_DESKTOP_ID}.desktop @ONLY)
configure_file(${_desk}/korvan.metainfo.xml.in ${_gen}/${KORVAN_APPSTREAM_ID}.metainfo.xml @ONLY)
configure_file(${_desk}/korvan.1.in ${_gen}/${KORVAN_PACKAGE_NAME}.1 @ONLY)
configure_file(${_desk}/copyright.in ${_gen}/copyright @ONLY)
configure_file(${_desk}/changelog.in ${_gen}/changelog @ONLY)
configure_file(${_desk}/lintian-overrides.in ${_gen}/lintian-overrides @ONLY)
install(FILES ${_gen}/${KORVAN_DESKTOP_ID}.desktop DESTINATION share/applications)
install(FILES ${_gen}/${KORVAN_APPSTREAM_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${_gen}/copyright DESTINATION ${_docdir})
install(FILES ${_gen}/lintian-overrides DESTINATION share/lintian/overrides RENAME ${KORVAN_PACKAGE_NAME})

# Man page and changelog go in compressed, as Debian keeps them.
find_program(KORVAN_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${_gen}/${KORVAN_PACKAGE_NAME}.1.gz ${_gen}/changelog.gz
  COMMAND ${KORVAN_GZIP} -9 -n -c ${_gen}/${KORVAN_PACKAGE_NAME}.1 > ${_gen}/${KORVAN_PACKAGE_NAME}.1.gz
  COMMAND ${KORVAN_GZIP} -9 -n -c ${_gen}/changelog > ${_gen}/changelog.gz
  DEPENDS ${_gen}/${KORVAN_PACKAGE_NAME}.1 ${_gen}/changelog)
install(FILES ${_gen}/${KORVAN_PACKAGE_NAME}.1.gz DESTINATION share/man/man1)
install(FILES ${_gen}/changelog.gz DESTINATION ${_docdir})

# The menu icon in the hicolor sizes, scaled down from the edition's logo at build time.
add_executable(kv_icon_sizes ${_desk}/kv_icon_sizes.cpp)
target_link_libraries(kv_icon_sizes PRIVATE Qt5::Gui)
set(_icon_sizes 16 22 24 32 48 64)
set(_icons "")
foreach(_size IN LISTS _icon_sizes)
  list(APPEND _icons ${_gen}/icons/${_size}/${KORVAN_PACKAGE_NAME}.png)
endforeach()
set(_logo ${CMAKE_SOURCE_DIR}/res/info/${KORVAN_EDITION}/app_logo.png)
add_custom_command(OUTPUT ${_icons}
  COMMAND kv_icon_sizes ${_logo} ${_gen}/icons ${KORVAN_PACKAGE_NAME}.png ${_icon_sizes}
  DEPENDS kv_icon_sizes ${_logo} VERBATIM)
add_custom_target(korvan_desktop_files ALL DEPENDS ${_icons} ${_gen}/${KORVAN_PACKAGE_NAME}.1.gz ${_gen}/changelog.gz)
foreach(_size IN LISTS _icon_sizes)
  install(FILES ${_gen}/icons/${_size}/${KORVAN_PACKAGE_NAME}.png
          DESTINATION share/icons/hicolor/${_size}x${_size}/apps)
endforeach()

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${KORVAN_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${KORVAN_TITLE} developers <support@korvan.example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "PDF reader and editor")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "${KORVAN_TITLE} opens PDF documents in tabs to read, search, annotate and print them,\n"
    "edits their text, images and links, reorganises pages, protects them with\n"
    "passwords, and converts documents through its converter window.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://korvan.example.com/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program's own libraries, as built: dpkg-shlibdeps follows them to the system libraries they use.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# The engine's libraries loaded on first use are no needed libraries dpkg-shlibdeps could follow;
# one that the converter plug-in links itself is found there, and named once.
string(REPLACE ", " ";" _first_use_packages "${KORVAN_FIRST_USE_PACKAGES}")
get_target_property(_plugin_links pdf_tool_core INTERFACE_LINK_LIBRARIES)
foreach(_lib IN LISTS _plugin_links)
  if(KORVAN_FIRST_USE_PACKAGE_OF_${_lib})
    list(REMOVE_ITEM _first_use_packages ${KORVAN_FIRST_USE_PACKAGE_OF_${_lib}})
  endif()
endforeach()
if(_first_use_packages)
  list(JOIN _first_use_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
endif()
# Office conversions run through LibreOffice when it is there; everything else works without it.
# Chinese, Japanese and Korean typed into page text need an installed font that has them (else
# they are refused): the smallest such font that is one TrueType file, which is embedded as it is.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "libreoffice-writer-nogui | libreoffice-writer, libreoffice-calc-nogui | libreoffice-calc, libreoffice-impress-nogui | libreoffice-impress, xdg-utils, fonts-droid-fallback")
# CPack gives a package whose libraries lie one folder below /usr/lib (ours, in /usr/lib/<package>)
# scripts that run ldconfig, which a private folder outside the loader's paths needs none of. It
# leaves out the scripts it would make when the package names its own; naming two that do not exist
# ships none (CPack says each is missing).
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${CMAKE_BINARY_DIR}/no-maintainer-scripts/postinst"
                                       "${CMAKE_BINARY_DIR}/no-maintainer-scripts/postrm")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
