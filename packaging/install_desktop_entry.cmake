# Writes the desktop entry at install time, when CMAKE_INSTALL_PREFIX is the
# prefix actually installed to (the configured one, `cmake --install --prefix`,
# or CPack's), so that Exec and Path name the folders the files really land in.
# The program reads House.txt from its working directory: Path makes a launcher
# start it in the folder of the installed figures.
#
# Set before this runs: AFFINELAB_APP_ID, AFFINELAB_DESKTOP_IN, AFFINELAB_DESKTOP_OUT
# and the install folders AFFINELAB_BINDIR, AFFINELAB_FIGURESDIR and
# AFFINELAB_APPLICATIONSDIR (relative to the prefix, or absolute).

function(affinelab_full_dir out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_INSTALL_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

affinelab_full_dir(AFFINELAB_FULL_BINDIR "${AFFINELAB_BINDIR}")
affinelab_full_dir(AFFINELAB_FULL_FIGURESDIR "${AFFINELAB_FIGURESDIR}")
affinelab_full_dir(affinelab_full_applicationsdir "${AFFINELAB_APPLICATIONSDIR}")

configure_file("${AFFINELAB_DESKTOP_IN}" "${AFFINELAB_DESKTOP_OUT}" @ONLY)
file(INSTALL DESTINATION "${affinelab_full_applicationsdir}" TYPE FILE FILES "${AFFINELAB_DESKTOP_OUT}")
