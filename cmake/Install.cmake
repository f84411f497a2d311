# `cmake --install BUILD --prefix PREFIX` puts the game where a desktop finds it: the program in PREFIX/bin, what it
# reads in PREFIX/share/games/orlep (which is where it looks, so the folders are fixed, and which never meets the
# player's data, ~/.local/share/orlep by default), and the menu entry, the icon and the description for software
# centres in their usual places. `./run --install` does it through tools/install-game, which also lists what the install put
# in the prefix, so that `./run --uninstall` removes exactly that.
install(TARGETS orlep RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked ${PROJECT_BINARY_DIR}/pages DESTINATION share/games/orlep)
install(DIRECTORY ${PROJECT_BINARY_DIR}/icons/ DESTINATION share/icons)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/${ORLEP_APP_ID}.metainfo.xml DESTINATION share/metainfo)
# The menu entry names the program by its full path, which is known only once the prefix is; a relative prefix is
# taken from the folder that the install runs in, as the files' places are. file(INSTALL) stages below DESTDIR itself.
# Each prefix has an entry of its own in the build, so that installs into two prefixes at once do not swap theirs.
install(CODE "
    get_filename_component(program \"\${CMAKE_INSTALL_PREFIX}/bin/orlep\" ABSOLUTE)
    string(SHA1 prefix_key \"\${program}\")
    set(entry ${PROJECT_BINARY_DIR}/menu-entries/\${prefix_key}/${ORLEP_APP_ID}.desktop)
    configure_file(${PROJECT_SOURCE_DIR}/assets/desktop/${ORLEP_APP_ID}.desktop.in \${entry} @ONLY)
    file(INSTALL \${entry} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
")
