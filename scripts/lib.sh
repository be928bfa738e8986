# Shared steps of the project's commands: install what is missing, configure and
# build. Sourced, not run.

KEL_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KEL_JOBS=${KEL_JOBS:-$(nproc)}

KEL_PACKAGES=(
  cmake ninja-build g++ pkg-config dpkg-dev file
  qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libfast-float-dev libicu-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core xvfb xauth
  doxygen
)

kel_install_packages() {
  local missing=()
  local p
  for p in "${KEL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

# kel_configure DIR [cmake options...]
kel_configure() {
  local dir=$1
  shift
  cmake -S "$KEL_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}

# kel_build DIR [cmake options...]: configure, then build everything.
kel_build() {
  kel_configure "$@"
  cmake --build "$1" -j "$KEL_JOBS"
}
