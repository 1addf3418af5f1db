#!/usr/bin/env bash
# Installs what the tests need besides what the program needs (run as root).
set -euo pipefail
here=$(dirname "$0")
bash "$here/setup.sh"
packages=(libgtest-dev libgmock-dev libbenchmark-dev
          clang libclang-rt-14-dev  # the sanitizer and fuzzing build
          lld               # links the test programs faster than the default linker
          openbox           # a real window manager for the desktop tests,
          icewm metacity    # and two that minimise a dialog without its owner, and
                            # refuse to minimise a window without a minimise action
          poppler-utils     # the printout test reads back the PDF it prints
          x11-utils         # the desktop tests read the window manager's word (xprop) and show windows of another program (xmessage),
          xdotool           # act as the X server's own mouse and keyboard
          x11-xkb-utils     # and type on another keyboard layout (setxkbmap)
          acl attr          # the save tests set and read a file's access-control list and attributes,
          strace            # kill a save at each system call it makes,
          fusefat dosfstools  # save on a FAT file system through FUSE, which has no hard links,
          bindfs)           # and on a bind mount that keeps no extended attributes
bash "$here/install_packages.sh" "${packages[@]}"
