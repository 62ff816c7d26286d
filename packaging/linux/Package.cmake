# SPDX-License-Identifier: GPL-3.0-or-later
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_NAME kestrum)
set(CPACK_PACKAGE_VENDOR "${KESTRUM_AUTHORS_NAME}")
set(CPACK_PACKAGE_CONTACT "${KESTRUM_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian wants the long description in lines short enough for a terminal.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Kestrum shows how a hydro-power unit (water conduit, turbine, rotor, cover and"
    "gate) behaves in normal operation, when stopped, and in two accidents: high"
    "water knocking the cover out, and the head pushing the rotor out of its pit."
    "It plays a sequence of pictures at a chosen speed. Its texts are in Russian."
)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found by library scanning: the program's texts are Cyrillic, and these are the faces it falls back to,
# in its order of preference.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-dejavu-core | fonts-noto-core | fonts-freefont-ttf")

include(CPack)
