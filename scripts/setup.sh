# What the top-level scripts share. All of it reports on standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# Every Debian package that ./run, ./test and ./bench ask for, so that whoever installs them by hand
# does so once.
all_packages=(g++ cmake ninja-build libpugixml-dev nlohmann-json3-dev libgtest-dev libgmock-dev
  libbenchmark-dev valgrind)

# missing PACKAGE...: prints those of the Debian packages that are not installed.
missing() {
  local package installed
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    grep -qxF "installed $package" <<<"$installed" || echo "$package"
  done
}

# quietly LOG COMMAND...: runs the command with its output added to LOG, and shows the end of it if
# the command fails.
quietly() {
  local log=$1
  shift
  "$@" >>"$log" 2>&1 && return 0
  echo "This failed: $*"
  tail -n 30 "$log"
  echo "(all of its output is in $log)"
  return 1
}

# advise_install: tells a user who may not install packages unasked the one command that installs
# every package the scripts need, with sudo where the user is one of its groups.
advise_install() {
  local packages=("${all_packages[@]}") package
  for package in "$@"; do
    [[ " ${packages[*]} " == *" $package "* ]] || packages+=("$package")
  done
  local command="apt-get update && apt-get install -y --no-install-recommends ${packages[*]}"
  echo "Some Debian packages are missing: $*"
  if command -v sudo >/dev/null && id -nG | grep -qwE 'sudo|wheel|admin'; then
    echo "Install them, and all that the other scripts need, with:"
    echo "  sudo sh -c '$command'"
  else
    echo "Install them, and all that the other scripts need, as root (for example after su -):"
    echo "  $command"
  fi
  echo "then start again."
}

# take_turns LOCK WHAT: waits, saying so, until no other script holds LOCK on descriptor 8, then
# holds it. LOCK is a folder, which any user can open to lock, even in a temporary folder that
# refuses to let one user open another's file.
take_turns() {
  mkdir -p "$1" 2>/dev/null && chmod a+rx "$1" 2>/dev/null
  exec 8<"$1" || return 1
  flock -n 8 && return 0
  echo "Waiting for $2 to finish..."
  flock 8
}

# need [PACKAGE...]: installs what is missing of these Debian packages and of the build's own. A
# user who is neither root nor allowed to use sudo unasked is told what to install. Installs take
# turns across every checkout and user on the machine, so that scripts started together do not
# meet on apt's lock; apt's own lock timeout covers anything else that installs meanwhile.
need() {
  local wanted=(g++ cmake ninja-build libpugixml-dev nlohmann-json3-dev "$@") lacking as_root=()
  mapfile -t lacking < <(missing "${wanted[@]}")
  ((${#lacking[@]})) || return 0

  if ((EUID != 0)); then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
      as_root=(sudo -n)
    else
      advise_install "${lacking[@]}"
      return 1
    fi
  fi

  mkdir -p "$root/build"
  (
    take_turns "${TMPDIR:-/tmp}/drossmere-install" "another install of packages" || exit 1
    # Another script may have installed them while this one waited.
    mapfile -t lacking < <(missing "${wanted[@]}")
    ((${#lacking[@]})) || exit 0
    local log=$root/build/install.log
    : >"$log"
    echo "Installing ${lacking[*]}: a minute or two (its log is $log)"
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
    quietly "$log" "${apt[@]}" update &&
      quietly "$log" "${apt[@]}" install -y --no-install-recommends "${lacking[@]}"
  )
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

# build PRESET TARGET: silent when there is little to do, and says where its log is when a build will
# take a while. Builds of one preset take turns.
build() (
  mkdir -p "$root/build"
  exec 9>"$root/build/$1.lock"
  flock -n 9 || {
    echo "Waiting for another build in build/$1 to finish..."
    flock 9
  }
  configure "$1"
  local log="$root/build/$1.log" steps
  if [[ ! -e $root/build/$1/$2 ]]; then
    echo "Building $2 in build/$1 for the first time, which takes minutes (its log is $log)"
  else
    steps=$(ninja -C "$root/build/$1" -n "$2" 2>/dev/null | grep -c '^\[' || true)
    ((steps < 40)) || echo "Rebuilding $2 in build/$1: $steps steps (its log is $log)"
  fi
  ninja -C "$root/build/$1" -j "$jobs" "$2" >"$log" 2>&1 && return 0
  echo "The build failed (all of its output is in $log):"
  sed -n '/^FAILED:/,$p' "$log" | sed -e '/^\[[0-9]*\/[0-9]*\] /d' -e '/^ninja: build stopped/d' |
    head -n 80
  return 1
) >&2 </dev/null
