# The game asks for its fonts by file name. Each is a link in resources/fonts/ to an installed font.

function(tarkon_font name installed package)
    find_file(TARKON_FONT_${name} NAMES "${installed}" PATHS /usr/share/fonts /usr/local/share/fonts
              PATH_SUFFIXES truetype/open-sans opentype/bebas-neue opentype/courier-prime truetype/dejavu
              NO_DEFAULT_PATH)
    if(NOT EXISTS "${TARKON_FONT_${name}}")
        unset(TARKON_FONT_${name} CACHE)
        message(FATAL_ERROR "The font \"${installed}\" is missing. Install the package ${package}.")
    endif()
    file(CREATE_LINK "${TARKON_FONT_${name}}" ${TARKON_RESOURCES}/fonts/${name}.ttf SYMBOLIC)
endfunction()

tarkon_font(OSR "OpenSans-Regular.ttf" fonts-open-sans)                  # body text
tarkon_font(OSS "OpenSans-Semibold.ttf" fonts-open-sans)                 # headlines
tarkon_font(OSE "OpenSans-ExtraBold.ttf" fonts-open-sans)                # versus panels
tarkon_font(warisover "BebasNeue-Bold.otf" fonts-bebas-neue)             # banners and battle labels
tarkon_font(Depressionist "Courier Prime Bold.otf" fonts-courier-prime)  # the typed title of a briefing
tarkon_font(font_libre "OpenSans-SemiboldItalic.ttf" fonts-open-sans)    # place names on the map
tarkon_font(signs "DejaVuSans.ttf" fonts-dejavu-core)                    # bullets, arrows: what the others lack
