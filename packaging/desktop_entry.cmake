# Run at install time: writes the desktop entry from its template with the binary's path
# under the prefix given then, which may not be the one configured. The path is quoted, so
# that a prefix with a space in it still makes a valid entry: a quote, backquote, dollar or
# backslash in it takes a backslash, and each backslash is doubled again as the entry's
# strings ask. Needs MG_ENTRY_TEMPLATE, MG_ENTRY_OUTPUT and MG_BINDIR.
set(exec "${CMAKE_INSTALL_PREFIX}/${MG_BINDIR}/marrowgate")
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
set(MG_DESKTOP_EXEC "\"${exec}\"")
configure_file("${MG_ENTRY_TEMPLATE}" "${MG_ENTRY_OUTPUT}" @ONLY)
