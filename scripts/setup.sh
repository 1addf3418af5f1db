#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine (run as root).
# Packages already present are left alone, so a second run costs only the check.
# xdg-utils opens files with the desktop's programs and x11-utils brings
# xmessage, the window in which the launchers say what is missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config
          qt6-base-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          clang libclang-rt-14-dev
          lld               # links the test programs faster than the default linker
          xvfb xauth openbox  # a real X server and window manager for the desktop tests
          icewm metacity    # and two that minimise a dialog without its owner, and
                            # refuse to minimise a window without a minimise action
          fonts-liberation  # the faces of the windows and the printouts
          libcups2-dev      # printouts handed to the printing system
          poppler-utils     # the printout test reads back the PDF it prints
          xdg-utils x11-utils
          xdotool           # the desktop tests act as the X server's own mouse and keyboard
          x11-xkb-utils     # and type on another keyboard layout (setxkbmap)
          libxcb1-dev       # and read its events and the window manager's word on the program's connection
          acl attr          # the save tests set and read a file's access-control list and attributes,
          strace            # kill a save at each system call it makes,
          fusefat dosfstools  # save on a FAT file system through FUSE, which has no hard links,
          bindfs)           # and on a bind mount that keeps no extended attributes
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
