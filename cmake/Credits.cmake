# SPDX-License-Identifier: GPL-3.0-or-later
# The credits, worded once. Both About windows, the Windows program's version information, the packages, the
# manual page and the AppStream data take them from here; a test holds README.md and AUTHORS to them.
set(KESTRUM_AUTHORS "the Kestrum authors")
set(KESTRUM_COPYRIGHT_YEARS 2026)
set(KESTRUM_COPYRIGHT "Copyright © ${KESTRUM_COPYRIGHT_YEARS} ${KESTRUM_AUTHORS}")
set(KESTRUM_WRITTEN_BY "Written by ${KESTRUM_AUTHORS}")
# Where the authors stand alone as a name, as in a vendor field, they start with a capital.
string(SUBSTRING "${KESTRUM_AUTHORS}" 0 1 initial)
string(TOUPPER "${initial}" initial)
string(REGEX REPLACE "^." "${initial}" KESTRUM_AUTHORS_NAME "${KESTRUM_AUTHORS}")

# For C++ and the resource script alike.
configure_file(${CMAKE_CURRENT_LIST_DIR}/Credits.h.in ${CMAKE_BINARY_DIR}/generated/Credits.h @ONLY)
