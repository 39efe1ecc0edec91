# Shared by the scripts in this folder. Source it; do not run it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages NAME...: installs those that are missing.
install_packages() {
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ ^installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# listed_packages [HEADINGS]: those of packages.txt, or of its sections whose heading matches the pattern.
listed_packages() {
    awk -v headings="${1:-.}" '/^#/ { wanted = $0 ~ headings } /^[a-z]/ && wanted' "$root/scripts/packages.txt"
}

install_project_packages() {
    local packages
    mapfile -t packages < <(listed_packages)
    install_packages "${packages[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_project_packages
    (
        cd "$root"
        [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
        cmake --build --preset "$preset" ${1:+--target "$@"}
    ) >&2
}
