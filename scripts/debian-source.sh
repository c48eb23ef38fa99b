#!/usr/bin/env bash
# Sourced by the scripts that build a Debian library for the Windows leg. Debian ships no
# MinGW-w64 build of it, so they fetch Debian's own source package (bookworm main, through a
# deb-src entry of its own in /etc/apt/sources.list.d/) and build that with the cross compiler.
#   unpack_debian_source PACKAGE[=VERSION] WORK
# downloads the source package into WORK and unpacks it into WORK/source, each once: a build
# that was stopped goes on in the same tree.

unpack_debian_source() {
  local package="$1" work="$2"
  local sudo_cmd=()
  if ((EUID != 0)); then
    sudo_cmd=(sudo)
  fi
  # Signed by Debian's archive key, as Debian's own entries for the same archive are.
  local sources=/etc/apt/sources.list.d/zalvon-debian-src.list
  # The same archive the machine's own bookworm main packages come from.
  local archive
  archive="$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT) $(TARGET_OF)' |
    awk '$2 == "bookworm" && $3 == "main" && $4 == "deb" { print $1; exit }')"
  if [[ -z "$archive" ]]; then
    echo "No Debian bookworm main archive is configured for apt; cannot fetch $package's source." >&2
    return 1
  fi
  local entry="deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${archive%/} bookworm main"
  if [[ "$(cat "$sources" 2>/dev/null)" != "$entry" ]]; then
    echo "$entry" | "${sudo_cmd[@]}" tee "$sources" >/dev/null
    # The entry's earlier name; two entries for the same archive make apt warn.
    "${sudo_cmd[@]}" rm -f /etc/apt/sources.list.d/zalvon-pugixml-src.list
    "${sudo_cmd[@]}" apt-get update -qq
  fi
  if ! command -v dpkg-source >/dev/null; then
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq dpkg-dev
  fi

  mkdir -p "$work"
  local name="${package%%=*}"
  if ! ls "$work/${name}"_*.dsc >/dev/null 2>&1; then
    (cd "$work" && apt-get source --download-only "$package" >/dev/null)
  fi
  if [[ ! -d "$work/source" ]]; then
    rm -rf "$work/source.part"
    (cd "$work" && dpkg-source --no-check -x "${name}"_*.dsc source.part >/dev/null)
    mv "$work/source.part" "$work/source"
  fi
}
