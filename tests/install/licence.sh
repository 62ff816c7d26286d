#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file the project keeps names its licence in its first lines, and LICENSE holds that licence.
# Usage: licence.sh SOURCE_DIR
set -euo pipefail
source=$1
cd "$source"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "SKIP: $source is not a git checkout, so which files are sources is not known"
    exit 77
fi

failed=0
while IFS= read -r file; do
    head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || {
        echo "FAIL: $file names no licence in its first lines"
        failed=1
    }
done < <(git ls-files -- '*.h' '*.h.in' '*.cpp' '*.rc' '*.sh' '*.cmake' '*.supp' '*.ui' '*.manifest' '*.desktop' '*.1' '*.1.in' \
    'CMakeLists.txt' '**/CMakeLists.txt' '.ci/run')

head -n 3 LICENSE | grep -q 'GNU GENERAL PUBLIC LICENSE' && grep -q '^ *Version 3, 29 June 2007' LICENSE ||
    { echo "FAIL: LICENSE is not the GNU General Public License, version 3"; failed=1; }
exit $failed
