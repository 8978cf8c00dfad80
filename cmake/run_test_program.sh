#!/usr/bin/env bash
# run_test_program.sh NAME EXE: how CTest runs a test program (cmake/Kelvor.cmake): whole,
# or the shard of it that GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX name, its tests in an
# order shuffled by a seed, so that a test that leans on another's state fails where it is
# written. The seed is KELVOR_TEST_SEED (scripts/test chooses one per run and passes it to
# every program) or, without it, one chosen here; it is printed first, with the commands
# that run the same tests in the same order again.
set -euo pipefail
name=$1
exe=$2
shift 2
seed=${KELVOR_TEST_SEED:-}
if [ -z "$seed" ]; then
  seed=$(((RANDOM * 32768 + RANDOM) % 99999 + 1)) # GoogleTest takes 1 to 99999
elif ! [[ $seed =~ ^[0-9]{1,5}$ ]] || [ "$((10#$seed))" -lt 1 ]; then
  echo "$name: KELVOR_TEST_SEED is $seed; a seed is a whole number from 1 to 99999" >&2
  exit 2
fi
seed=$((10#$seed))
shard=""
if [ -n "${GTEST_TOTAL_SHARDS:-}" ]; then
  shard="GTEST_TOTAL_SHARDS=$GTEST_TOTAL_SHARDS GTEST_SHARD_INDEX=$GTEST_SHARD_INDEX "
fi
if [ -n "${KELVOR_TEST_DISPLAY:-}" ]; then
  shard="${shard}KELVOR_TEST_DISPLAY=$KELVOR_TEST_DISPLAY "
fi
echo "$name: shuffled with seed $seed; the same order again:"
echo "  KELVOR_TEST_SEED=$seed scripts/test -R '^$name\$'"
echo "  ${shard}QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} $exe --gtest_shuffle --gtest_random_seed=$seed"
exec "$exe" --gtest_shuffle --gtest_random_seed="$seed" "$@"
