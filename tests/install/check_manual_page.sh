#!/usr/bin/env bash
# Renders a manual page the way man shows it on an 80-column terminal; any warning fails the check.
set -euo pipefail
warnings=$(MANWIDTH=80 man --warnings -l "$1" 2>&1 > /dev/null)
if [ -n "$warnings" ]; then
  printf '%s\n' "$warnings"
  exit 1
fi
# The page must say something under each heading a player looks for.
rendered=$(MANWIDTH=80 man -l "$1" 2> /dev/null)
for heading in NAME SYNOPSIS DESCRIPTION FILES "EXIT STATUS"; do
  grep -q "^$heading" <<< "$rendered" || { echo "no $heading section in $1"; exit 1; }
done
