#!/usr/bin/env bash
# Renders the drawings in src/ to the pictures and icons the program ships with.
#
# The rendered files are committed, so building the program does not need any of
# this; run it by hand after changing a drawing:   ./render-assets.sh
# It works from any directory: every path is relative to this script's folder.
#
# Tools (Debian packages, which scripts/setup.sh --assets installs):
#   librsvg2-bin  rsvg-convert   SVG -> PNG
#   imagemagick   convert, identify   JPEG/GIF encoding, checks
#   python3       make-ico.py (standard library only), header checks
#
# Every output is checked after it is written (format, size, JPEG baseline or
# progressive, GIF89a with one frame and at most 256 colours, ICO images and bit
# depths); the script stops with an error message at the first wrong one.

set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src="$here/src"
pictures="$here/pictures"
icons="$here/icons"

for tool in rsvg-convert convert identify python3; do
    command -v "$tool" >/dev/null || { echo "render-assets.sh: $tool is missing" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "render-assets.sh: ERROR: $*" >&2
    exit 1
}

# svg_to_png NAME.svg W H OUT.png
svg_to_png() {
    rsvg-convert --width "$2" --height "$3" --format png --output "$4" "$src/$1"
}

# expect_identify FILE FORMAT-STRING EXPECTED
expect_identify() {
    local got
    got="$(identify -format "$2" "$1")" || fail "identify cannot read $1"
    [[ "$got" == "$3" ]] || fail "$1: identify says '$got', expected '$3'"
}

# jpeg_sof FILE: prints the first start-of-frame marker (C0 baseline, C2 progressive)
jpeg_sof() {
    python3 - "$1" <<'EOF'
import sys
data = open(sys.argv[1], "rb").read()
if data[:2] != b"\xff\xd8":
    sys.exit(f"{sys.argv[1]}: no JPEG start marker")
i = 2
while i + 4 <= len(data):
    if data[i] != 0xFF:
        sys.exit(f"{sys.argv[1]}: broken marker at byte {i}")
    marker = data[i + 1]
    if marker in (0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xC6, 0xC7, 0xC9, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF):
        print(f"{marker:02X}")
        sys.exit(0)
    i += 2 + int.from_bytes(data[i + 2:i + 4], "big")
sys.exit(f"{sys.argv[1]}: no start-of-frame marker")
EOF
}

# jpeg_file NAME W H baseline|progressive OUT
jpeg_file() {
    local name="$1" w="$2" h="$3" kind="$4" out="$5" interlace sof
    case "$kind" in
        baseline) interlace=none sof=C0 ;;
        progressive) interlace=JPEG sof=C2 ;;
        *) fail "unknown JPEG kind $kind" ;;
    esac
    svg_to_png "$name.svg" "$w" "$h" "$work/$name.png"
    convert "$work/$name.png" -background white -alpha remove -alpha off \
        -colorspace sRGB -type TrueColor -strip -quality 90 -sampling-factor 1x1 \
        -interlace "$interlace" "JPEG:$out"
    expect_identify "$out" '%m %w %h %[colorspace] %[channels]' "JPEG $w $h sRGB srgb"
    [[ "$(jpeg_sof "$out")" == "$sof" ]] || fail "$out: expected a $kind JPEG (SOF marker $sof)"
    echo "  $out: JPEG $kind ${w}x${h}"
}

# gif_file NAME W H OUT
gif_file() {
    local name="$1" w="$2" h="$3" out="$4" frames colours
    svg_to_png "$name.svg" "$w" "$h" "$work/$name.png"
    convert "$work/$name.png" -background white -alpha remove -alpha off \
        -strip -dither None -colors 256 +repage "GIF:$out"
    [[ "$(head -c 6 "$out")" == "GIF89a" ]] || fail "$out: header is not GIF89a"
    frames="$(identify -format '%m %w %h\n' "$out")"
    [[ "$frames" == "GIF $w $h" ]] || fail "$out: expected one ${w}x${h} GIF frame, got: $frames"
    colours="$(identify -format '%k' "$out")"
    ((colours <= 256)) || fail "$out: $colours colours"
    python3 - "$out" <<'EOF' || fail "$out: bad GIF structure"
import sys
data = open(sys.argv[1], "rb").read()
flags = data[10]
if not flags & 0x80:
    sys.exit("no global colour table")
if 2 << (flags & 7) > 256:
    sys.exit("colour table too large")
# count image descriptors (0x2C) walking the blocks after the colour table
i = 13 + 3 * (2 << (flags & 7))
frames = 0
while i < len(data):
    b = data[i]
    if b == 0x3B:
        break
    if b == 0x21:  # extension: label, then sub-blocks
        i += 2
    elif b == 0x2C:
        frames += 1
        packed = data[i + 9]
        i += 10
        if packed & 0x80:
            i += 3 * (2 << (packed & 7))
        i += 1  # LZW minimum code size
    else:
        sys.exit(f"unexpected block 0x{b:02x} at {i}")
    while data[i] != 0:
        i += data[i] + 1
    i += 1
if frames != 1:
    sys.exit(f"{frames} frames")
EOF
    echo "  $out: GIF89a ${w}x${h}, one frame, $colours colours"
}

# Each picture at its own size, and at twice its size for screens scaled 1.5 or 2 times: Qt's
# NAME@2x file next to NAME, in the same format.
# jpeg NAME W H baseline|progressive
jpeg() {
    jpeg_file "$1" "$2" "$3" "$4" "$pictures/$1.jpg"
    jpeg_file "$1" $(($2 * 2)) $(($3 * 2)) "$4" "$pictures/$1@2x.jpg"
}

# gif NAME W H
gif() {
    gif_file "$1" "$2" "$3" "$pictures/$1.gif"
    gif_file "$1" $(($2 * 2)) $(($3 * 2)) "$pictures/$1@2x.gif"
}

echo "Pictures"
mkdir -p "$pictures"
jpeg welcome 283 322 baseline
jpeg main 305 263 baseline
jpeg mainf 305 263 baseline
jpeg poupeef 75 223 baseline
jpeg poupeem 82 228 baseline
jpeg kitvibro 202 300 progressive
jpeg vibro 124 300 progressive
jpeg chevre 250 194 baseline
gif phoques 205 200
gif gorille 426 284

echo "Icons"
# Desktop menu icons: full colour PNG with alpha. The 16 px one has its own drawing.
for n in 16 22 24 32 48 64 128 256; do
    dir="$icons/hicolor/${n}x${n}/apps"
    out="$dir/org.example.tendrelia.png"
    mkdir -p "$dir"
    if ((n == 16)); then svg="icon16.svg"; else svg="icon.svg"; fi
    svg_to_png "$svg" "$n" "$n" "$out"
    expect_identify "$out" '%m %w %h' "PNG $n $n"
    echo "  $out: PNG ${n}x${n}"
done

# Windows icon: 32 px in 2 colours, 32 px in 16 colours, 16 px in 16 colours.
svg_to_png icon.svg 32 32 "$work/icon32.png"
svg_to_png icon16.svg 16 16 "$work/icon16.png"
convert "$work/icon32.png" -depth 8 "PAM:$work/icon32.pam"
convert "$work/icon16.png" -depth 8 "PAM:$work/icon16.pam"
ico="$icons/tendrelia.ico"
python3 "$here/make-ico.py" write "$ico" \
    "32:1:$work/icon32.pam" "32:4:$work/icon32.pam" "16:4:$work/icon16.pam"
python3 "$here/make-ico.py" check "$ico" 32:1 32:4 16:4 >/dev/null || fail "$ico: structure check failed"
expect_identify "$ico" '%m %w %h;' "ICO 32 32;ICO 32 32;ICO 16 16;"
echo "  $ico: ICO 32x32 1 bit, 32x32 4 bit, 16x16 4 bit"

echo "All assets rendered and checked."
