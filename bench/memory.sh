#!/usr/bin/env bash
# Peak memory of the real binary (/usr/bin/time -v) over a run that starts,
# drafts a few picks and exits with File, Exit; see memory.py.
#
# usage: bench/memory.sh PATH-TO-pellmora
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec python3 "$here/memory.py" "$(realpath "${1:?usage: $0 PATH-TO-pellmora}")" --picks "${MEMORY_PICKS:-10}"
