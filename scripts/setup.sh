#!/usr/bin/env bash
# Installs what building and running Quandor need on a Debian machine (run as
# root). Packages already present are left alone, so a second run costs only
# the check. setup-tests.sh adds what the tests need.
# xdg-utils opens files with the desktop's programs; Xvfb gives the program a
# screen where there is no display.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config
          qt6-base-dev libgl-dev
          libcups2-dev      # printouts handed to the printing system
          libxcb1-dev       # a window asks the window manager itself for what Qt does not
          fonts-liberation  # the faces of the windows and the printouts
          xdg-utils
          xvfb xauth)
bash "$(dirname "$0")/install_packages.sh" "${packages[@]}"
