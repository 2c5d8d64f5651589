#!/usr/bin/env bash
# Builds the Debian package from a build folder into a fresh temporary folder and checks its file
# list and control fields. Usage: check_package.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" > "$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
packages=("$work"/cablora_*.deb)
[ -f "${packages[0]}" ] || { echo "no cablora_*.deb made"; ls "$work"; exit 1; }
deb=${packages[0]}
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
missing=0
for path in ./usr/bin/cablora ./usr/bin/cablora-puzzles \
            ./usr/share/cablora/Cablora.pdb ./usr/share/cablora/Cablora01.PDB \
            ./usr/share/cablora/Cablora02.pdb ./usr/share/cablora/Cablora03.pdb \
            ./usr/share/cablora/more-puzzles.html \
            ./usr/share/applications/org.cablora.Cablora.desktop \
            ./usr/share/metainfo/org.cablora.Cablora.metainfo.xml \
            ./usr/share/icons/hicolor/16x16/apps/org.cablora.Cablora.png \
            ./usr/share/icons/hicolor/32x32/apps/org.cablora.Cablora.png \
            ./usr/share/icons/hicolor/48x48/apps/org.cablora.Cablora.png \
            ./usr/share/icons/hicolor/64x64/apps/org.cablora.Cablora.png \
            ./usr/share/icons/hicolor/128x128/apps/org.cablora.Cablora.png \
            ./usr/share/icons/hicolor/256x256/apps/org.cablora.Cablora.png \
            ./usr/share/icons/hicolor/scalable/apps/org.cablora.Cablora.svg \
            ./usr/share/man/man6/cablora.6 ./usr/share/man/man6/cablora-puzzles.6 \
            ./usr/share/doc/cablora/copyright; do
  grep -qxF "$path" <<< "$listing" || { echo "missing from the package: $path"; missing=1; }
done
[ "$missing" -eq 0 ]

field() { dpkg-deb -f "$deb" "$1"; }
echo "Depends: $(field Depends)"
[ "$(field Package)" = cablora ] || { echo "package name: $(field Package)"; exit 1; }
[ "$(field Section)" = games ] || { echo "section: $(field Section)"; exit 1; }
grep -q 'libsdl2-2.0-0' <<< "$(field Depends)" || { echo "SDL2's runtime is not a dependency"; exit 1; }
if grep -q -- '-dev' <<< "$(field Depends)"; then echo "a development package is a dependency"; exit 1; fi
[ -n "$(field Description)" ] || { echo "no description"; exit 1; }
# The font's licence travels with the font.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/cablora/copyright | grep -q "Bitstream Vera" ||
  { echo "the copyright file lacks the font's licence"; exit 1; }
# One version everywhere: the package's, the program's own, the metainfo's release and the manual pages'.
version=$(field Version)
[ "$("$build/cablora" --version)" = "cablora $version" ] || { echo "cablora --version: $("$build/cablora" --version), package: $version"; exit 1; }
grep -q "<release version=\"$version\"" "$build/packaging/org.cablora.Cablora.metainfo.xml" || { echo "metainfo release is not $version"; exit 1; }
for page in cablora cablora-puzzles; do
  grep -q "\"Cablora $version\"" "$build/packaging/$page.6" || { echo "$page.6 does not carry version $version"; exit 1; }
done
