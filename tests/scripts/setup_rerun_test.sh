#!/usr/bin/env bash
# Usage: setup_rerun_test.sh SETUP_SCRIPT
# A package run cut short inside dpkg leaves a package half set up, and apt
# refuses to install anything until dpkg has finished it. The set-up script,
# run again, must finish it and install what is missing. dpkg-query, dpkg and
# apt-get are stand-ins that keep that state in a folder.
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
touch "$work/interrupted"

cat >"$work/bin/dpkg-query" <<STUB
#!/usr/bin/env bash
# Every package is installed, but the one dpkg was cut short in.
if [ "\${!#}" = libglfw3-dev ] && [ -e "$work/interrupted" ]; then printf 'install ok half-configured'
else printf 'install ok installed'; fi
STUB
cat >"$work/bin/dpkg" <<STUB
#!/usr/bin/env bash
[ "\$*" = "--configure -a" ] && rm -f "$work/interrupted"
echo "dpkg \$*" >>"$work/calls"
STUB
cat >"$work/bin/apt-get" <<STUB
#!/usr/bin/env bash
if [ -e "$work/interrupted" ]; then
  echo "E: dpkg was interrupted, you must manually run 'dpkg --configure -a' to correct the problem." >&2
  exit 100
fi
echo "apt-get \$*" >>"$work/calls"
STUB
chmod +x "$work/bin/"*

if ! PATH="$work/bin:$PATH" bash "$script" >"$work/log" 2>&1; then
  cat "$work/log"
  echo "FAILED: the set-up did not recover from an interrupted dpkg"
  exit 1
fi
grep -q "^apt-get .*install.* libglfw3-dev" "$work/calls" || {
  cat "$work/calls"
  echo "FAILED: the half set-up package was not installed"
  exit 1
}
echo "passed"
