# What the top-level scripts share. All of it reports on standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# missing PACKAGE...: prints those of the Debian packages that are not installed.
missing() {
  local package installed
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    grep -qxF "installed $package" <<<"$installed" || echo "$package"
  done
}

# quietly LOG COMMAND...: runs the command with its output in LOG, and shows the end of it if the
# command fails.
quietly() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 && return 0
  echo "This failed: $*"
  tail -n 30 "$log"
  echo "(all of its output is in $log)"
  return 1
}

# need [PACKAGE...]: installs what is missing of these Debian packages and of the build's own. A
# user who is neither root nor allowed to use sudo is told what to install. Installs take turns
# across every checkout on the machine, so that scripts started together do not meet on apt's lock.
need() {
  local wanted=(g++ cmake ninja-build libpugixml-dev nlohmann-json3-dev "$@") lacking as_root=()
  mapfile -t lacking < <(missing "${wanted[@]}")
  ((${#lacking[@]})) || return 0

  if ((EUID != 0)); then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
      as_root=(sudo -n)
    else
      echo "These Debian packages are missing: ${lacking[*]}"
      echo "Install them as root, then start again:"
      echo "  apt-get install -y --no-install-recommends ${lacking[*]}"
      return 1
    fi
  fi

  mkdir -p "$root/build"
  (
    flock 8
    # Another script may have installed them while this one waited.
    mapfile -t lacking < <(missing "${wanted[@]}")
    ((${#lacking[@]})) || exit 0
    echo "Installing ${lacking[*]}"
    quietly "$root/build/install.log" "${as_root[@]}" apt-get update &&
      quietly "$root/build/install.log" "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -o DPkg::Lock::Timeout=600 --no-install-recommends "${lacking[@]}"
  ) 8>"${TMPDIR:-/tmp}/drossmere-install.lock"
} >&2 </dev/null

# configure PRESET
configure() {
  mkdir -p "$root/build"
  [[ -f $root/build/$1/build.ninja ]] ||
    quietly "$root/build/$1.configure.log" cmake -S "$root" --preset "$1"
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
  local log="$root/build/$1.log"
  ninja -C "$root/build/$1" -j "$jobs" "$2" >"$log" 2>&1 && return 0
  echo "The build failed (all of its output is in $log):"
  sed -n '/^FAILED:/,$p' "$log" | sed -e '/^\[[0-9]*\/[0-9]*\] /d' -e '/^ninja: build stopped/d' |
    head -n 80
  return 1
) >&2 </dev/null
