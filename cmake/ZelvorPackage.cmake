# The program folder as a Debian package (scripts/package runs cpack with this): the folder under
# /opt/zelvor, launchers on the PATH, the menu and autostart entries, the icon, the keyboard's
# udev rule, the metainfo, manual pages and completions, and the packages it needs declared, so
# that apt-get installs them with it.

set(ZELVOR_PACKAGE_PREFIX /opt/zelvor)
set(ZELVOR_APPLICATION_ICON_SIZE 256)  # icons/zelvor.png, as the skin generator draws it
set(package_dir "${CMAKE_SOURCE_DIR}/assets/package")
set(staged "${CMAKE_BINARY_DIR}/package")

# The program folder exactly as the build made it.
install(DIRECTORY "${ZELVOR_DIST_DIR}/" DESTINATION "opt/zelvor" USE_SOURCE_PERMISSIONS)

set(PREFIX "${ZELVOR_PACKAGE_PREFIX}")
foreach(PROGRAM zelvor zelvorctl)
  configure_file("${package_dir}/launcher.in" "${staged}/bin/${PROGRAM}" @ONLY)
  install(PROGRAMS "${staged}/bin/${PROGRAM}" DESTINATION "usr/bin")
endforeach()

# The menu entry, and the autostart entry that starts the program in the notification area.
set(ARGUMENTS "")
set(EXTRA "")
configure_file("${package_dir}/zelvor.desktop.in" "${staged}/applications/zelvor.desktop" @ONLY)
set(ARGUMENTS " /Start")
set(EXTRA "NoDisplay=true\nX-GNOME-Autostart-enabled=true")
configure_file("${package_dir}/zelvor.desktop.in" "${staged}/autostart/zelvor.desktop" @ONLY)
install(FILES "${staged}/applications/zelvor.desktop" DESTINATION "usr/share/applications")
install(FILES "${staged}/autostart/zelvor.desktop" DESTINATION "etc/xdg/autostart")
set(icon_size "${ZELVOR_APPLICATION_ICON_SIZE}x${ZELVOR_APPLICATION_ICON_SIZE}")
install(FILES "${ZELVOR_DIST_DIR}/icons/zelvor.png"
        DESTINATION "usr/share/icons/hicolor/${icon_size}/apps")
# Where Debian 12's udev reads the rules of packages.
install(FILES "${CMAKE_SOURCE_DIR}/assets/udev/70-zelvor-keyboard.rules"
        DESTINATION "lib/udev/rules.d")
# The rule's helper, where udev runs the programs its rules name without a path.
install(PROGRAMS "${ZELVOR_DIST_DIR}/zelvor-hidraw-units" DESTINATION "lib/udev")
# What software centres show, the manual pages and zelvorctl's completions, where Debian's
# tools look for them.
set(share "${ZELVOR_DIST_DIR}/share")
install(FILES "${share}/metainfo/org.zelvor.Zelvor.metainfo.xml" DESTINATION "usr/share/metainfo")
install(FILES "${staged}/man/zelvor.1.gz" "${staged}/man/zelvorctl.1.gz"
        DESTINATION "usr/share/man/man1")
install(FILES "${share}/bash-completion/completions/zelvorctl"
        DESTINATION "usr/share/bash-completion/completions")
install(FILES "${share}/zsh/vendor-completions/_zelvorctl"
        DESTINATION "usr/share/zsh/vendor-completions")

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE ZELVOR_DEB_ARCH
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE arch_result)
if(NOT arch_result EQUAL 0 OR ZELVOR_DEB_ARCH STREQUAL "")
  set(ZELVOR_DEB_ARCH amd64)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvor)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DIRECTORY "${CMAKE_BINARY_DIR}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/")
set(CPACK_PACKAGE_CONTACT "Zelvor developers <zelvor@localhost>")
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME "zelvor_${PROJECT_VERSION}_${ZELVOR_DEB_ARCH}.deb")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${ZELVOR_DEB_ARCH}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration program of the Zelvor RGB keyboard")
# The summary comes first; CPack indents these lines as the control file wants them.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Remaps keys and G keys, records and edits macros, sets the lighting with a live
preview, switches the keyboard's three profiles and its report rate, and backs up
and restores whole configurations. zelvorctl does the same from scripts.")
# The libraries the programs link come from dpkg-shlibdeps (Qt's X11 platform comes with its GUI
# library). What is only started or loaded at run time is recommended: xdg-open opens the help
# and the web links, Qt's Wayland platform saves X11 emulation on a Wayland desktop, and a font
# with Chinese characters draws the profile list's column headings.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland, fonts-wqy-microhei | fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    "${package_dir}/postinst;${package_dir}/postrm;${package_dir}/conffiles")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
