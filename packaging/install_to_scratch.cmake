# Installs the build in BUILD_DIR (configuration CONFIG) into a fresh PREFIX,
# for the tests that look at the installed tree. The build folder's
# install_manifest.txt is kept as it was, so it still lists a real install.
file(REMOVE_RECURSE "${PREFIX}")
set(manifest "${BUILD_DIR}/install_manifest.txt")
set(kept "${PREFIX}.manifest-kept")
if(EXISTS "${manifest}")
  file(COPY_FILE "${manifest}" "${kept}")
endif()
unset(ENV{DESTDIR})
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --config "${CONFIG}"
  RESULT_VARIABLE result)
if(EXISTS "${kept}")
  file(RENAME "${kept}" "${manifest}")
else()
  file(REMOVE "${manifest}")
endif()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${PREFIX} failed (${result})")
endif()
