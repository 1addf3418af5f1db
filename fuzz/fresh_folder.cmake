# cmake -DFOLDER=... -P fresh_folder.cmake: an empty folder of that name, so
# each fuzz test starts from its seeds alone.
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
