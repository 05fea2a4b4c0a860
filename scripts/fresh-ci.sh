#!/usr/bin/env bash
# Runs .ci/run as CI does on a new machine: inside a copy of a minimal Debian 12
# (made by debootstrap in FOLDER when missing, then kept untouched; each run
# gets a new copy in FOLDER.run), on a fresh clone of this repository's HEAD,
# on the CPUs listed (as taskset takes them; 0,1 unless given). The release
# archives of ../shared/third_party go along, to the same place beside the
# clone. Ends with the run's duration. Run as root.
#
#   scripts/fresh-ci.sh FOLDER [CPUS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
base=$(realpath -m "${1:?usage: scripts/fresh-ci.sh FOLDER [CPUS]}")
system="$base.run"
cpus=${2:-0,1}

if [ ! -x "$base/usr/bin/git" ]; then
  debootstrap --variant=minbase --include=git,ca-certificates bookworm "$base" http://deb.debian.org/debian
fi
rm -rf "$system"
cp -a "$base" "$system"
cp /etc/resolv.conf "$system/etc/resolv.conf"
git clone -q "$root" "$system/ci/repo"
if [ -d "$root/../shared/third_party" ]; then
  mkdir -p "$system/ci/shared"
  cp -r "$root/../shared/third_party" "$system/ci/shared/"
fi

mounted=()
unmount() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -R "${mounted[$i]}" || true; done
}
trap unmount EXIT
mount -t proc proc "$system/proc" && mounted+=("$system/proc")
mount --rbind /sys "$system/sys" && mounted+=("$system/sys")
mount --rbind /dev "$system/dev" && mounted+=("$system/dev")

# A new machine has no QEMU registered for 32-bit programs: the run sets it up.
binfmt=/proc/sys/fs/binfmt_misc/qemu-i386
[ ! -f "$binfmt" ] || echo -1 >"$binfmt"

started=$SECONDS
status=0
taskset -c "$cpus" chroot "$system" /usr/bin/env -i HOME=/root LANG=C.UTF-8 CI=true \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -c 'cd /ci/repo && bash .ci/run' </dev/null || status=$?
echo "fresh-ci: .ci/run ended with status $status after $((SECONDS - started)) s on CPUs $cpus"
exit "$status"
