#!/usr/bin/env bash
# Figure 9: pellmora import of a made-up export beside a streaming reference
# that keeps only the best 454; see import.py.
#
# usage: bench/import.sh PATH-TO-pellmora [ROWS ...]   (default 100000 1000000)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(realpath "${1:?usage: $0 PATH-TO-pellmora [ROWS ...]}")
shift
exec python3 "$here/import.py" "$bin" "$(dirname "$bin")/bench/pellmora_import_reference" "$@"
