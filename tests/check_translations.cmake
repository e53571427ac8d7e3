# Runs lupdate over the sources onto a copy of each translation file and fails
# when a text is left without its translation (a new text of the sources, or
# one whose translation is unfinished) or when the file holds a text the
# sources no longer have. The copy is made in the build tree, so the test
# changes no file of the repository.
# -DLUPDATE=… -DSOURCES_LIST=file of source paths -DTRANSLATIONS=a;b
# -DOPTIONS=a;b -DWORK_DIR=…
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")
foreach(ts ${TRANSLATIONS})
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK_DIR}/${name})
  file(COPY_FILE ${ts} ${copy})
  execute_process(
    COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES_LIST} -ts ${copy}
    RESULT_VARIABLE code OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
  endif()
  file(READ ${copy} text)
  # Each message whose translation is missing, unfinished or obsolete, by its source text.
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<oldsource>[^<]*</oldsource>[^<]*)?(<comment>[^<]*</comment>[^<]*)?<translation type=\"(unfinished|vanished|obsolete)\""
         bad "${text}")
  foreach(message ${bad})
    string(REGEX REPLACE "<source>([^<]*)</source>.*type=\"([a-z]+)\"" "\\2: \\1" line "${message}")
    string(APPEND failures "${name}: ${line}\n")
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "Texts without a finished translation, or no longer in the sources "
                      "(run the target update_translations and translate them in Qt Linguist):\n${failures}")
endif()
