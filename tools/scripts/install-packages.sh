#!/usr/bin/env bash
# Debian packages for building, testing and the demo (nginx: the web-server
# recipe is tested with it, run as an ordinary process on a loopback port;
# python3-feedparser: a feed reader of its own reads the feed of new files).
set -euo pipefail
packages=(g++ libc6-dev clang-16 libclang-rt-16-dev clang-format-16 cmake make libgtest-dev scdoc man-db tmux python3 python3-feedparser zip unzip arj jlha-utils unar lhasa chromium nginx)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  # The tests start nginx themselves on a loopback port: installing it must
  # not start the system's service on port 80 (nor fail where 80 is taken).
  policy=/usr/sbin/policy-rc.d
  if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' | $sudo_cmd tee "$policy" >/dev/null
    $sudo_cmd chmod 755 "$policy"
    trap '$sudo_cmd rm -f "$policy"' EXIT
  fi
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
