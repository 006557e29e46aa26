# The resource root: assets/, and the one real font under both names by which the game knows it.
find_file(PEBBLEKIN_FONT BMJUA_ttf.ttf PATHS /usr/share/fonts/truetype/woowa-bm
    DOC "The Jua font, from the package fonts-woowa-bm" REQUIRED)
set(PEBBLEKIN_INSTALL_ASSETS ${CMAKE_INSTALL_DATADIR}/pebblekin/assets)

foreach(name RifficFree-Bold.ttf Binggrae-Bold.ttf)
    configure_file(${PEBBLEKIN_FONT} ${PROJECT_BINARY_DIR}/assets/fonts/${name} COPYONLY)
endforeach()

add_custom_target(pebblekin_assets ALL
    COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/assets -DTO=${PROJECT_BINARY_DIR}/assets
            -P ${CMAKE_CURRENT_LIST_DIR}/LinkFolders.cmake
    COMMENT "Staging the assets")

install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ ${PROJECT_BINARY_DIR}/assets/fonts
    DESTINATION ${PEBBLEKIN_INSTALL_ASSETS})
