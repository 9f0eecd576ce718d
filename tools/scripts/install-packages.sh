#!/usr/bin/env bash
# Debian packages for building, testing and the demo (nginx: the web-server
# recipe is tested with it, run as an ordinary process on a loopback port).
set -euo pipefail
packages=(g++ libc6-dev clang-16 libclang-rt-16-dev cmake make libgtest-dev scdoc man-db tmux python3 zip unzip arj jlha-utils unar lhasa chromium nginx)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
