# What the install and package checks share: one way of failing and one way of matching, whole
# words and whole names only. Sourced, not run.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# same WHAT VALUE EXPECTED
same() {
    [ "$2" = "$3" ] || fail "$1 is '$2', not '$3'"
}

# has_word TEXT WORD: WORD stands in TEXT with no letter, digit, '-' or '_' on either side, so
# that -v is not found inside --version, nor -title inside -titles.
has_word() {
    local word
    word=$(sed 's/[][\.*^$+?(){}|/]/\\&/g' <<<"$2")
    grep -Eq -- "(^|[^[:alnum:]_-])$word([^[:alnum:]_-]|$)" <<<"$1"
}

# depends_on DEPENDS PACKAGE: the Depends field names PACKAGE itself, with or without a version
# or alternatives, never a package whose name only begins or ends with it.
depends_on() {
    tr ',|' '\n\n' <<<"$1" | sed 's/^ *//; s/[ (:].*//' | grep -Fqx -- "$2"
}
