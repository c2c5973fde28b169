#!/usr/bin/env bash
# Refuses an #include that reaches a folder above the including one. The layers, lowest
# first; a folder may include itself and any folder of a lower rank (foundation and
# unlock_graph share a rank and may not include each other).
set -euo pipefail
cd "${1:-$(dirname "$0")/../..}"

declare -A rank=([engine]=0 [sdk]=1 [foundation]=2 [unlock_graph]=2 [monetization]=3 [race]=4 [park]=5
                 [content]=6 [app]=7)

status=0
for folder in "${!rank[@]}"; do
  [ -d "$folder" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    target=$(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([a-z_]+)\/.*/\1/p' <<<"${rest#*:}")
    [ -n "$target" ] || continue
    [ -n "${rank[$target]+x}" ] || continue
    [ "$target" = "$folder" ] && continue
    if [ "${rank[$target]}" -ge "${rank[$folder]}" ]; then
      echo "$file:$line: $folder may not include $target (a layer at or above it)"
      status=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.cpp' --include='*.inl' "$folder" || true)
done
exit $status
