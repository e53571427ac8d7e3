# Writes the desktop entry and the manual page at install time, when
# CMAKE_INSTALL_PREFIX is the prefix actually installed to (the configured one,
# `cmake --install --prefix`, or CPack's), so that they name the folders the
# files really land in. The program reads House.txt from its working
# directory: the entry's Path makes a launcher start it in the folder of the
# installed figures.
#
# Set before this runs: AFFINELAB_APP_ID, AFFINELAB_VERSION, AFFINELAB_HOMEPAGE, AFFINELAB_GZIP,
# AFFINELAB_DESKTOP_IN, AFFINELAB_MANUAL_IN, AFFINELAB_OUT_DIR (a build folder
# for the filled-in files) and the install folders AFFINELAB_BINDIR,
# AFFINELAB_FIGURESDIR, AFFINELAB_APPLICATIONSDIR and AFFINELAB_MAN1DIR
# (relative to the prefix, or absolute).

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
affinelab_full_dir(affinelab_full_man1dir "${AFFINELAB_MAN1DIR}")

set(desktop_entry "${AFFINELAB_OUT_DIR}/${AFFINELAB_APP_ID}.desktop")
configure_file("${AFFINELAB_DESKTOP_IN}" "${desktop_entry}" @ONLY)
file(INSTALL DESTINATION "${affinelab_full_applicationsdir}" TYPE FILE FILES "${desktop_entry}")

# Manual pages are installed compressed at gzip's best, without the name and
# time stamp of the uncompressed file, so that the same sources give the same bytes.
# In the manual's running text the figures folder may break after any "/":
# an install prefix of any length then fits the terminal's width.
string(REPLACE "/" "/\\:" AFFINELAB_FULL_FIGURESDIR_BREAKABLE "${AFFINELAB_FULL_FIGURESDIR}")
set(manual "${AFFINELAB_OUT_DIR}/affinelab.1")
configure_file("${AFFINELAB_MANUAL_IN}" "${manual}" @ONLY)
execute_process(COMMAND "${AFFINELAB_GZIP}" -9 -n -c "${manual}" OUTPUT_FILE "${manual}.gz"
  RESULT_VARIABLE gzip_result)
if(NOT gzip_result EQUAL 0)
  message(FATAL_ERROR "gzip of ${manual} failed (${gzip_result})")
endif()
file(INSTALL DESTINATION "${affinelab_full_man1dir}" TYPE FILE FILES "${manual}.gz")
