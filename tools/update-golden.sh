#!/usr/bin/env bash
# Rewrites the golden dumps under tests/golden from what the game does now
# (the play calls as the match controller receives them). Review the diff.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset native -DGRIDIRON_DEV=ON >/dev/null
cmake --build build/native -j"${JOBS:-$(nproc)}" --target gridiron-tests
GRIDIRON_UPDATE_GOLDEN=1 build/native/bin/gridiron-tests --gtest_filter='PlayCallGolden.*' >/dev/null
git diff --stat -- tests/golden || true
