#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# check_version.sh CHANGELOG VERSION: the Debian changelog's newest entry is the project's
# version, so the package is named after what it holds.
set -euo pipefail
newest=$(sed -n '1s/^[^ ]* (\([^)]*\)).*/\1/p' "$1")
[ "$newest" = "$2" ] || { echo "$1's newest entry is $newest; the project is $2"; exit 1; }
