# The set-up that scripts/run and scripts/test share. Both work from the top of the repository.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_packages() {
  local packages package missing=() as_root=()
  mapfile -t packages < <(grep -vE '^(#|$)' scripts/packages.txt)
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. The build needs what these Debian packages hold: ${packages[*]}" >&2
    return
  fi

  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build <preset> [<target>]
build() {
  local folder=build
  [[ $1 == default ]] || folder=build-$1
  # A folder that has been configured keeps its settings, and configures itself again when it has to.
  [[ -f $folder/cmake_install.cmake ]] || cmake --preset "$1"
  cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${2:-all}"
}
