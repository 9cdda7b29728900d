#!/usr/bin/env bash
# Fails when a C++ file in the tree is not formatted by the root .clang-format
# (clang-format 14, the version the style was written for), listing each one.
#   tools/check-format.sh          check every tracked .cpp and .h file
#   tools/check-format.sh FILE...  check only these
# Fix a file with: clang-format-14 -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."

formatter=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$formatter" >/dev/null; then
  echo "check-format: $formatter not found (apt-get install clang-format-14)" >&2
  exit 2
fi

if (($#)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi

bad=()
for f in "${files[@]}"; do
  if ! "$formatter" --style=file "$f" | cmp -s - "$f"; then
    bad+=("$f")
  fi
done

if ((${#bad[@]})); then
  echo "Not formatted by .clang-format (${#bad[@]} of ${#files[@]} files):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
