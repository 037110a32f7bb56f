#!/usr/bin/env bash
# The Debian package: built by CPack, checked by lintian, installed with apt-get, run, and purged
# again without a trace. The install happens in a throw-away root: an overlay of this machine's own
# root file system in a private mount namespace, so the machine itself is never touched and apt
# needs no network (every dependency is already installed here, the build needed it).
# Usage: deb_package_test.sh BUILD_DIR   (root only; skipped otherwise)
set -euo pipefail

skip() { echo "skipped: $*"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }

build=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
for tool in cpack lintian unshare chroot; do
    command -v "$tool" >/dev/null || skip "$tool not installed"
done
unshare --mount true 2>/dev/null || skip "no private mount namespace here (a container without CAP_SYS_ADMIN?)"

scratch=$(mktemp -d /tmp/dunvik-deb-XXXXXX)
trap 'rm -rf "$scratch"' EXIT

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1) ||
    { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(ls "$scratch"/out/dunvik_*.deb)

# The control data Debian's policy asks of a game.
fields=$(dpkg-deb --show --showformat='${Section} ${Depends}\n' "$deb")
[[ $fields == games\ * ]] || fail "section: $fields"
for dependency in fonts-liberation fonts-comic-neue libqt6widgets6 libopenal1; do
    [[ $fields == *"$dependency"* ]] || fail "Depends lacks $dependency: $fields"
done
contents=$(dpkg-deb --contents "$deb")
[[ $contents == *' ./usr/games/dunvik'$'\n'* ]] || fail "the program is not in /usr/games"
[[ $contents == *' ./usr/games/dunvik-replay'$'\n'* ]] || fail "dunvik-replay is not in /usr/games"

lintian --fail-on error --tag-display-limit 0 "$deb" 2>&1 | grep -v 'root privileges' | tee "$scratch/lintian.log" ||
    true
grep -q '^E: ' "$scratch/lintian.log" && fail "lintian reports errors"
grep -q 'hardening-' "$scratch/lintian.log" && fail "lintian finds the program's hardening incomplete"

# inside ROOT: installs, runs and purges the package in the overlay at ROOT.
inside() {
    local root=$1
    in_root() { chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games \
        DEBIAN_FRONTEND=noninteractive HOME=/root "$@"; }
    cp "$deb" "$root/tmp/"
    in_root apt-get install -y -q --no-install-recommends -o Dpkg::Use-Pty=0 "/tmp/$(basename "$deb")" \
        >"$scratch/install.log" 2>&1 || { cat "$scratch/install.log"; fail "apt-get install"; }
    local version
    version=$(in_root dunvik --version) || fail "dunvik --version from the package"
    [ "$version" = "dunvik 2.0" ] || fail "dunvik --version printed '$version'"
    # The headless tool runs from the package, and man finds its page.
    printf 'recording\n' >"$root/tmp/bare.recording"
    in_root dunvik-replay /tmp/bare.recording | grep -q '"event":"start"' || fail "dunvik-replay from the package"
    in_root env MANWIDTH=80 man dunvik-replay 2>&1 | grep -q '^NAME' || fail "man dunvik-replay finds no page"
    in_root dpkg-query --listfiles dunvik >"$scratch/files"
    in_root apt-get purge -y -q -o Dpkg::Use-Pty=0 dunvik >"$scratch/purge.log" 2>&1 ||
        { cat "$scratch/purge.log"; fail "apt-get purge"; }
    in_root dpkg-query --show dunvik >/dev/null 2>&1 && fail "dunvik is still known to dpkg after the purge"
    local left=()
    while read -r path; do
        # A directory may stay only if the system had it before the package came.
        if [ -e "$root$path" ] && ! { [ -d "$root$path" ] && [ -d "/$path" ]; }; then
            left+=("$path")
        fi
    done <"$scratch/files"
    [ ${#left[@]} -eq 0 ] || fail "left behind after the purge: ${left[*]}"
    echo "installed, ran '$version' and purged $(wc -l <"$scratch/files") paths"
}

# Every mount below lives in the private namespace and goes with it.
export -f inside fail
export deb scratch
unshare --mount --propagation private bash -c '
    set -euo pipefail
    layers=$scratch/layers
    mkdir -p "$layers" && mount -t tmpfs tmpfs "$layers"
    mkdir "$layers/upper" "$layers/work" "$layers/root"
    mount -t overlay overlay -o "lowerdir=/,upperdir=$layers/upper,workdir=$layers/work" "$layers/root" ||
        { echo "skipped: no overlay file system here"; exit 77; }
    for fs in proc sys dev; do mount --rbind "/$fs" "$layers/root/$fs"; done
    mount -t tmpfs tmpfs "$layers/root/tmp"
    inside "$layers/root"
'
echo passed
