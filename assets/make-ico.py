#!/usr/bin/env python3
"""Write (and check) the program's Windows icon file.

ImageMagick only writes 32-bit images into an ICO, but the icon must carry the
classic 1-bit (2 colours) and 4-bit (16 colours) images.  This small encoder
reads pictures as PAM (as written by `convert x.png pam:x.pam`), maps them onto
a fixed palette and writes an ICO made of BMP images (BITMAPINFOHEADER,
palette, XOR bitmap, AND mask).  Python standard library only.

Usage:
  make-ico.py write OUT.ico SIZE:BITS:IN.pam [SIZE:BITS:IN.pam ...]
  make-ico.py check ICO SIZE:BITS [SIZE:BITS ...]

`check` parses the file back and fails unless it holds exactly the listed
images, in that order, with a consistent directory and bitmap headers.
"""

import struct
import sys

# The 16 colours of the classic Windows palette, in their usual order.
PALETTE_16 = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
PALETTE_2 = [(0x00, 0x00, 0x00), (0xFF, 0xFF, 0xFF)]

ALPHA_THRESHOLD = 128


class IconError(Exception):
    pass


def read_pam(path):
    """Return (width, height, rows) where rows[y][x] = (r, g, b, a)."""
    with open(path, "rb") as f:
        data = f.read()
    if not data.startswith(b"P7\n"):
        raise IconError(f"{path}: not a PAM file")
    end = data.find(b"ENDHDR\n")
    if end < 0:
        raise IconError(f"{path}: PAM header has no ENDHDR")
    fields = {}
    for line in data[3:end].decode("ascii").splitlines():
        line = line.strip()
        if line and not line.startswith("#"):
            key, _, value = line.partition(" ")
            fields[key] = value.strip()
    width, height = int(fields["WIDTH"]), int(fields["HEIGHT"])
    depth, maxval = int(fields["DEPTH"]), int(fields["MAXVAL"])
    if maxval != 255:
        raise IconError(f"{path}: expected 8-bit samples, MAXVAL is {maxval}")
    pixels = data[end + len(b"ENDHDR\n"):]
    if len(pixels) != width * height * depth:
        raise IconError(f"{path}: {len(pixels)} bytes of pixels, expected {width * height * depth}")
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            s = pixels[(y * width + x) * depth:(y * width + x + 1) * depth]
            if depth == 4:
                row.append((s[0], s[1], s[2], s[3]))
            elif depth == 3:
                row.append((s[0], s[1], s[2], 255))
            elif depth == 2:
                row.append((s[0], s[0], s[0], s[1]))
            elif depth == 1:
                row.append((s[0], s[0], s[0], 255))
            else:
                raise IconError(f"{path}: unsupported PAM depth {depth}")
        rows.append(row)
    return width, height, rows


def nearest(palette, rgb):
    return min(range(len(palette)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(palette[i], rgb)))


def index_pixels(rows, bits):
    """Map RGBA rows to (indices, transparent) rows for a 1- or 4-bit image."""
    indices, transparent = [], []
    for y, row in enumerate(rows):
        irow, trow = [], []
        for x, (r, g, b, a) in enumerate(row):
            clear = a < ALPHA_THRESHOLD
            if clear:
                index = 0  # black in the XOR image leaves the screen untouched
            elif bits == 1:
                # Near white stays white, a neutral grey (the shadow) becomes a
                # checkerboard, every other colour (the title strip) is black.
                if min(r, g, b) >= 224:
                    index = 1
                elif max(r, g, b) - min(r, g, b) < 32 and 64 <= g <= 200:
                    index = (x + y) % 2
                else:
                    index = 0
            else:
                index = nearest(PALETTE_16, (r, g, b))
            irow.append(index)
            trow.append(clear)
        indices.append(irow)
        transparent.append(trow)
    return indices, transparent


def row_stride(width, bits):
    return ((width * bits + 31) // 32) * 4


def pack_row(values, bits, stride):
    out = bytearray(stride)
    per_byte = 8 // bits
    for x, v in enumerate(values):
        shift = 8 - bits * (x % per_byte + 1)
        out[x // per_byte] |= (v & ((1 << bits) - 1)) << shift
    return bytes(out)


def bmp_image(width, height, bits, indices, transparent):
    palette = PALETTE_2 if bits == 1 else PALETTE_16
    xor_stride, and_stride = row_stride(width, bits), row_stride(width, 1)
    xor = b"".join(pack_row(indices[y], bits, xor_stride) for y in reversed(range(height)))
    mask = b"".join(pack_row([1 if t else 0 for t in transparent[y]], 1, and_stride)
                    for y in reversed(range(height)))
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, bits, 0,
                         len(xor) + len(mask), 0, 0, len(palette), 0)
    colours = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)
    return header + colours + xor + mask


def write_ico(out_path, entries):
    images = []
    for entry in entries:
        size, bits, path = entry.split(":", 2)
        size, bits = int(size), int(bits)
        if bits not in (1, 4):
            raise IconError(f"{entry}: only 1-bit and 4-bit images are written")
        width, height, rows = read_pam(path)
        if (width, height) != (size, size):
            raise IconError(f"{path}: is {width}x{height}, expected {size}x{size}")
        indices, transparent = index_pixels(rows, bits)
        images.append((size, bits, bmp_image(size, size, bits, indices, transparent)))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, bits, blob in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 1 << bits, 0, 1, bits,
                                 len(blob), offset)
        offset += len(blob)
    with open(out_path, "wb") as f:
        f.write(directory + b"".join(blob for _, _, blob in images))


def check_ico(path, entries):
    with open(path, "rb") as f:
        data = f.read()
    expected = [tuple(int(v) for v in entry.split(":")) for entry in entries]
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if (reserved, kind) != (0, 1):
        raise IconError(f"{path}: not an icon file (reserved={reserved}, type={kind})")
    if count != len(expected):
        raise IconError(f"{path}: holds {count} images, expected {len(expected)}")
    end_of_directory = 6 + 16 * count
    for i, (size, bits) in enumerate(expected):
        w, h, ncol, res, planes, bitcount, length, offset = struct.unpack_from(
            "<BBBBHHII", data, 6 + 16 * i)
        w, h = w or 256, h or 256
        where = f"{path}: image {i + 1}"
        if (w, h, bitcount, planes) != (size, size, bits, 1):
            raise IconError(f"{where}: directory says {w}x{h}, {bitcount} bit, {planes} planes;"
                            f" expected {size}x{size}, {bits} bit, 1 plane")
        if ncol != 1 << bits or res != 0:
            raise IconError(f"{where}: colour count {ncol} / reserved {res} are wrong")
        if offset < end_of_directory or offset + length > len(data):
            raise IconError(f"{where}: data at {offset}+{length} lies outside the file")
        (hsize, bw, bh, bplanes, bbits, compression, image_size,
         _, _, used, _) = struct.unpack_from("<IiiHHIIiiII", data, offset)
        if (hsize, bw, bh, bplanes, bbits, compression) != (40, size, 2 * size, 1, bits, 0):
            raise IconError(f"{where}: bitmap header ({hsize}, {bw}x{bh}, {bbits} bit,"
                            f" compression {compression}) does not match")
        colours = used or (1 << bits)
        xor_size = row_stride(size, bits) * size
        and_size = row_stride(size, 1) * size
        if length != 40 + 4 * colours + xor_size + and_size:
            raise IconError(f"{where}: {length} bytes, expected"
                            f" {40 + 4 * colours + xor_size + and_size}")
        if image_size not in (0, xor_size + and_size):
            raise IconError(f"{where}: biSizeImage is {image_size}")
        pixels = data[offset + 40 + 4 * colours:offset + 40 + 4 * colours + xor_size]
        if len(set(pixels)) < 2:
            raise IconError(f"{where}: the picture is a single flat colour")
    print(f"{path}: {count} images: " +
          ", ".join(f"{s}x{s} {b} bit ({1 << b} colours)" for s, b in expected))


def main(argv):
    try:
        if len(argv) >= 4 and argv[1] == "write":
            write_ico(argv[2], argv[3:])
        elif len(argv) >= 4 and argv[1] == "check":
            check_ico(argv[2], argv[3:])
        else:
            sys.stderr.write(__doc__)
            return 2
    except (IconError, OSError, KeyError, ValueError, struct.error) as e:
        sys.stderr.write(f"make-ico.py: {e}\n")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
