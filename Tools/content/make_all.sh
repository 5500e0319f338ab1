#!/usr/bin/env bash
# Regenerates every generated content file, then looks the result over. Runs from any folder;
# the argument is the Content folder to write, by default the repository's.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
content="${1:-$here/../../Content}"
# Debian's interpreter: python3-cairo is installed for it, not for pyenv or a virtualenv.
py=/usr/bin/python3
"$py" "$here/make_data.py" "$content"
"$py" "$here/../scenes/make_scenes.py" "$content"
"$py" "$here/make_sprites.py" "$content"
"$py" "$here/make_audio.py" "$content"
"$py" "$here/check.py" "$content"
