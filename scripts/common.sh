# shellcheck shell=bash
# Sourced by the scripts beside it and by .ci/run. It moves to the root of the project.

set -euo pipefail
CDPATH='' cd "$(dirname "${BASH_SOURCE[0]}")/.."
read -ra compiler <<<"${CXX:-c++}"

have_command() {
  command -v "$1" >/dev/null
}

have_header() {
  "${compiler[@]}" -E -x c++ - <<<"#include <$1>" &>/dev/null
}

# Whether what a Debian package provides is here, however it was installed.
have_package() {
  case $1 in
    g++) have_command "${compiler[0]}" ;;
    clang) have_command clang++ ;;
    libgtest-dev) have_header gtest/gtest.h ;;
    libbenchmark-dev) have_header benchmark/benchmark.h ;;
    *) have_command "$1" ;;
  esac
}

# need PACKAGE...: installs those of the named Debian packages that are missing. Where it cannot,
# it names them and exits.
need() {
  local package missing=() apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
  for package in "$@"; do
    have_package "$package" || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  if ! have_command apt-get; then
    echo "Please install your system's equivalent of these Debian packages: ${missing[*]}" >&2
    exit 1
  fi
  if ((EUID != 0)); then
    if ! have_command sudo; then
      echo "Please run as root: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    apt=(sudo "${apt[@]}")
  fi
  echo "Installing missing packages: ${missing[*]}" >&2
  "${apt[@]}" update >&2
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET: builds it in build/PRESET, leaving standard output to the program run next.
build() {
  cmake --preset "$1" --log-level=WARNING >/dev/null
  cmake --build "build/$1" --parallel "$(getconf _NPROCESSORS_ONLN)" >&2
}

# run_tests PRESET: builds it and runs its tests.
run_tests() {
  build "$1"
  ctest --test-dir "build/$1" --output-on-failure --no-tests=error
}
