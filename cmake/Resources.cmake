# The read-only resource folder. Programs find it as resources/ beside their bin/; all presets share one, so that the
# art is rendered once.
set(TARKON_RESOURCES ${PROJECT_SOURCE_DIR}/build/resources)
file(MAKE_DIRECTORY ${TARKON_RESOURCES}/fonts)
if(NOT PROJECT_BINARY_DIR STREQUAL ${PROJECT_SOURCE_DIR}/build)
    file(CREATE_LINK ${TARKON_RESOURCES} ${PROJECT_BINARY_DIR}/resources SYMBOLIC)
endif()
foreach(entry content sound settings.json)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${entry} ${TARKON_RESOURCES}/${entry} SYMBOLIC)
endforeach()

file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/art/*.py ${PROJECT_SOURCE_DIR}/art/*.svg)
add_custom_command(
    OUTPUT ${TARKON_RESOURCES}/art.stamp
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/art/render.py ${TARKON_RESOURCES}
    COMMAND ${CMAKE_COMMAND} -E touch ${TARKON_RESOURCES}/art.stamp
    DEPENDS ${art_sources} ${PROJECT_SOURCE_DIR}/content/tables/generals.json
            ${PROJECT_SOURCE_DIR}/content/tables/units.json
    COMMENT "Rendering the art")
add_custom_target(art ALL DEPENDS ${TARKON_RESOURCES}/art.stamp)
add_custom_target(contact_sheets
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/art/contact_sheets.py
            ${TARKON_RESOURCES} ${PROJECT_SOURCE_DIR}/build/screens
    COMMENT "Rendering the contact sheets")
add_dependencies(contact_sheets art)
