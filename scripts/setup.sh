# What the top-level scripts share. All of it reports on standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# need [PACKAGE...]: installs what is missing of these Debian packages and of the build's own.
need() {
  local package installed missing=() as_root=()
  local wanted=(g++ cmake ninja-build libpugixml-dev nlohmann-json3-dev "$@")
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
  for package in "${wanted[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
} >&2 </dev/null

# configure PRESET
configure() {
  [[ -f $root/build/$1/build.ninja ]] || cmake -S "$root" --preset "$1"
} >&2

# build_bench: the benchmark joins the release build only on request, as it needs a further package.
build_bench() {
  need libbenchmark-dev valgrind
  cmake -S "$root" --preset release -DDROSSMERE_BENCHMARKS=ON >/dev/null
  build release drossmere_bench
}

# build PRESET TARGET: silent when there is nothing to do. Builds of one preset take turns.
build() (
  mkdir -p "$root/build"
  exec 9>"$root/build/$1.lock"
  flock 9
  configure "$1"
  ninja -C "$root/build/$1" -j "$jobs" "$2" |
    sed -u -e '/^ninja: \(Entering\|no work\)/d' -e '/Re-checking globbed/d'
) >&2 </dev/null
