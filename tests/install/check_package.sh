#!/usr/bin/env bash
# Builds the Debian package from a build folder into a fresh temporary folder and checks its file
# list, control fields and documents, then lets Debian's package checker judge it.
# Usage: check_package.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A maintainer on a reserved domain: the project has no address of its own to put there.
maintainer="Cablora Package Test <package-test@example.org>"
if ! cpack -G DEB -B "$work" -D "CPACK_DEBIAN_PACKAGE_MAINTAINER=$maintainer" --config "$build/CPackConfig.cmake" \
     > "$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
packages=("$work"/cablora_*.deb)
[ -f "${packages[0]}" ] || { echo "no cablora_*.deb made"; ls "$work"; exit 1; }
deb=${packages[0]}
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
missing=0
for path in ./usr/games/cablora ./usr/games/cablora-puzzles \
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
            ./usr/share/man/man6/cablora.6.gz ./usr/share/man/man6/cablora-puzzles.6.gz \
            ./usr/share/doc/cablora/copyright ./usr/share/doc/cablora/changelog.gz; do
  grep -qxF "$path" <<< "$listing" || { echo "missing from the package: $path"; missing=1; }
done
[ "$missing" -eq 0 ]
root=$work/root
dpkg-deb -x "$deb" "$root"

field() { dpkg-deb -f "$deb" "$1"; }
echo "Depends: $(field Depends)"
[ "$(field Package)" = cablora ] || { echo "package name: $(field Package)"; exit 1; }
[ "$(field Section)" = games ] || { echo "section: $(field Section)"; exit 1; }
[ "$(field Maintainer)" = "$maintainer" ] || { echo "maintainer: $(field Maintainer)"; exit 1; }
grep -q 'libsdl2-2.0-0' <<< "$(field Depends)" || { echo "SDL2's runtime is not a dependency"; exit 1; }
if grep -q -- '-dev' <<< "$(field Depends)"; then echo "a development package is a dependency"; exit 1; fi
[ -n "$(field Description)" ] || { echo "no description"; exit 1; }

# The copyright file is in Debian's machine-readable format and names both licences; the font's
# licence travels with the font.
for line in "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
            "License: MIT" "License: Bitstream-Vera" " Bitstream Vera is a trademark of Bitstream, Inc."; do
  grep -qxF -- "$line" "$root/usr/share/doc/cablora/copyright" || { echo "the copyright file lacks: $line"; exit 1; }
done

# One version everywhere: the package's, the program's own, the changelog's latest entry, the
# metainfo's release and the manual pages'. The changelog is signed by the package's maintainer.
version=$(field Version)
changelog=$(gzip -dc "$root/usr/share/doc/cablora/changelog.gz")
[ "$(head -n 1 <<< "$changelog")" = "cablora ($version) unstable; urgency=medium" ] ||
  { echo "the changelog's latest entry: $(head -n 1 <<< "$changelog")"; exit 1; }
grep -qF -- " -- $maintainer  " <<< "$changelog" || { echo "the changelog is not signed by the maintainer"; exit 1; }
[ "$("$build/cablora" --version)" = "cablora $version" ] || { echo "cablora --version: $("$build/cablora" --version), package: $version"; exit 1; }
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.cablora.Cablora.metainfo.xml" || { echo "metainfo release is not $version"; exit 1; }
for page in cablora cablora-puzzles; do
  grep -q "\"Cablora $version\"" <<< "$(gzip -dc "$root/usr/share/man/man6/$page.6.gz")" || { echo "$page.6 does not carry version $version"; exit 1; }
done

# No installed file, the programs included, names a web or mail address other than the copyright
# format's, the SVG namespace (a name, never fetched) and the maintainer's: an invented address would
# send players nowhere.
addresses=$(grep -rhaoE 'https?://[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)+[^[:space:]"<>]*|[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}' \
            "$root" | sort -u |
            grep -vxF -e "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
                      -e "http://www.w3.org/2000/svg" -e "package-test@example.org" || true)
[ -z "$addresses" ] || { echo "installed files name addresses that are not the project's own:"; echo "$addresses"; exit 1; }

# Debian's own checker: no error and no warning (informational notes are allowed). Its unpacking and
# cache stay in the temporary folder.
status=0
report=$(HOME=$work TMPDIR=$work XDG_CACHE_HOME=$work/cache lintian --fail-on error,warning "$deb" 2>&1) || status=$?
report=$(grep -v "^running with root privileges" <<< "$report" || true)
[ -z "$report" ] || { echo "lintian:"; echo "$report"; }
[ "$status" -eq 0 ] || { echo "lintian rejects the package"; exit 1; }
