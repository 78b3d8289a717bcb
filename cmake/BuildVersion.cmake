# Writes the header of the project version and the git commit that
# `singcolor --version` prints. Run with cmake -P at every build (the
# build_version target in app/); configure_file rewrites the header only when
# its text changes, so a build on the same commit recompiles nothing.
#
# In: SC_SOURCE_DIR, SC_VERSION, SC_TEMPLATE, SC_OUTPUT, SC_GIT (empty without git).
# The commit is the short hash, with "-dirty" when tracked files differ from it,
# and "unknown" when the sources are not a git checkout of their own (a source
# tarball, even one unpacked inside another repository).
set(SC_COMMIT unknown)
if(SC_GIT)
  execute_process(COMMAND ${SC_GIT} -C ${SC_SOURCE_DIR} rev-parse --show-toplevel
                  OUTPUT_VARIABLE top RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT failed)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SC_SOURCE_DIR}" source)
  endif()
  if(NOT failed AND top STREQUAL source)
    # --exclude '*' matches no tag, so --always gives the bare short hash.
    # --no-optional-locks: the build does not take the index lock from a git command the user runs.
    execute_process(COMMAND ${SC_GIT} --no-optional-locks -C ${SC_SOURCE_DIR} describe --always --dirty
                            --exclude=*
                    OUTPUT_VARIABLE commit RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed AND commit)
      set(SC_COMMIT ${commit})
    endif()
  endif()
endif()
configure_file(${SC_TEMPLATE} ${SC_OUTPUT} @ONLY)
