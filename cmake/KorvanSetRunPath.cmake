# cmake -DFILE=<binary> -DRUNPATH=<run path> -P KorvanSetRunPath.cmake: sets the binary's run path,
# which must not be longer than the one it has.
file(RPATH_SET FILE "${FILE}" NEW_RPATH "${RUNPATH}")
