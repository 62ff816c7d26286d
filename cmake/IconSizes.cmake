# SPDX-License-Identifier: GPL-3.0-or-later
# The sizes at which the art tool draws the application icon, read from the tool itself, so the programs and the
# packages take exactly the images there are.
include_guard(GLOBAL)
file(STRINGS ${PROJECT_SOURCE_DIR}/art/Output.h icon_sizes_line REGEX "iconSizes \\{")
string(REGEX MATCH "\\{[0-9, ]+\\}" icon_sizes_braced "${icon_sizes_line}")
string(REGEX MATCHALL "[0-9]+" KESTRUM_ICON_SIZES "${icon_sizes_braced}")
if(NOT KESTRUM_ICON_SIZES)
    message(FATAL_ERROR "art/Output.h no longer says at which sizes the icon is drawn")
endif()
