#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs every test:
# the QtTest suites (ctest), short fuzzing runs over the seed corpora, and a smoke run of each benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

jobs=$(nproc)
# A test that hangs fails after this many seconds instead of holding the run (CI has 90 minutes
# for everything); the tests, benchmarks and walk parts carry limits of their own
# (TESSIVO_TEST_TIMEOUT, cmake/TessivoHelpers.cmake), this one covers the rest (the fuzzing runs).
timeout=600

# Fuzz targets: a clang tree with only the Qt-free library.
if grep -q '^tessivo_fuzz_target(' fuzz/CMakeLists.txt 2>/dev/null; then
  cmake -S . -B build/fuzz -G Ninja -DTESSIVO_FUZZ=ON -DTESSIVO_UNITY=ON \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build/fuzz -j"$jobs"
  ctest --test-dir build/fuzz --output-on-failure -j"$jobs" --timeout "$timeout"
fi

# Everything else: g++ with AddressSanitizer and UndefinedBehaviorSanitizer.
cmake -S . -B build/test -G Ninja -DTESSIVO_SANITIZE=ON -DTESSIVO_UNITY=ON -DCMAKE_BUILD_TYPE=Debug
cmake --build build/test -j"$jobs"
# The walk over every page's editors takes over an hour of one core, the walk of pages shown one
# after another half an hour, the walk of a selection's edits a quarter: CI runs their shares
# (labels editwalk-ci, presswalk-ci, selectionwalk-ci) and leaves out what is labelled plain-only
# (the rest of the walks, TessivoXE's check of the selection walk's fixture, and half the shares
# of tst_selectionedits(_xe), whose rows CI runs once each), which the plain build's ctest runs.
# One run, so that the longest entries start first and the cores stay busy.
ctest --test-dir build/test --output-on-failure -j"$jobs" --timeout "$timeout" -LE plain-only
