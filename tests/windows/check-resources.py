#!/usr/bin/python3
"""check-resources.py <tendrelia.exe> <version>: reads back from the Windows program what Explorer
shows of it, its icon and its version information (the project's, four numbers as
project(VERSION) writes them), and checks that it needs no file beside it."""

import struct
import sys

import pefile

# The icon group, in its order: width, height, colours.
ICONS = [(32, 32, 2), (32, 32, 16), (16, 16, 16)]
LANGUAGE = 1033  # US English
CODE_PAGE = 1200  # Unicode
STRINGS = {
    "FileVersion": None,  # the version's text: the major number, a dot, the minor one in two digits
    "InternalName": "tendrelia2",
    "OriginalFilename": "tendrelia2.exe",
    "ProductName": "Tendre~1",
    "ProductVersion": None,
}
# What it may import: Windows' own libraries, nothing shipped with a compiler or with Qt.
SYSTEM_DLLS = {
    "ADVAPI32.DLL", "API-MS-WIN-CORE-SYNCH-L1-2-0.DLL", "API-MS-WIN-CORE-WINRT-L1-1-0.DLL",
    "API-MS-WIN-CORE-WINRT-STRING-L1-1-0.DLL", "AUTHZ.DLL", "COMDLG32.DLL", "D3D11.DLL",
    "D3D12.DLL", "D3D9.DLL", "DWMAPI.DLL", "DWRITE.DLL", "DXGI.DLL", "GDI32.DLL", "IMM32.DLL",
    "KERNEL32.DLL", "MSVCRT.DLL", "NETAPI32.DLL", "OLE32.DLL", "OLEAUT32.DLL", "SETUPAPI.DLL",
    "SHCORE.DLL", "SHELL32.DLL", "SHLWAPI.DLL", "USER32.DLL", "USERENV.DLL", "UXTHEME.DLL",
    "VERSION.DLL", "WINMM.DLL", "WS2_32.DLL", "WTSAPI32.DLL",
}
RT_ICON = pefile.RESOURCE_TYPE["RT_ICON"]
RT_GROUP_ICON = pefile.RESOURCE_TYPE["RT_GROUP_ICON"]

failures = []


def expect(what, seen, wanted):
    if seen != wanted:
        failures.append(f"{what}: {seen!r}, expected {wanted!r}")


def resources(pe, kind):
    """The data of every resource of this type, by id, in the file's order."""
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id != kind:
            continue
        for named in entry.directory.entries:
            for language in named.directory.entries:
                data = language.data.struct
                yield named.id, pe.get_data(data.OffsetToData, data.Size)


def icons(pe):
    """Width, height and colours of the images of the first icon group, as their bitmaps say."""
    images = dict(resources(pe, RT_ICON))
    groups = list(resources(pe, RT_GROUP_ICON))
    if not groups:
        failures.append("no icon group")
        return []
    group = groups[0][1]
    _, kind, count = struct.unpack_from("<HHH", group)
    expect("icon group type", kind, 1)
    seen = []
    for i in range(count):
        width, height, _, _, _, _, _, image = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        bitmap = images[image]
        # A device-independent bitmap: its height counts the image and its mask.
        _, bitmap_width, bitmap_height, _, bits = struct.unpack_from("<IiiHH", bitmap)
        expect(f"icon {i + 1}: bitmap and group", (bitmap_width, bitmap_height // 2), (width or 256, height or 256))
        seen.append((bitmap_width, bitmap_height // 2, 2 ** bits))
    return seen


def main():
    global VERSION
    if len(sys.argv) != 3:
        sys.exit(__doc__.split(":")[0])
    VERSION = tuple(int(n) for n in sys.argv[2].split("."))
    text = f"{VERSION[0]}.{VERSION[1]:02d}"
    STRINGS.update(FileVersion=text, ProductVersion=text)
    pe = pefile.PE(sys.argv[1])
    expect("machine", pe.FILE_HEADER.Machine, pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"])
    expect("subsystem", pe.OPTIONAL_HEADER.Subsystem, pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"])

    expect("icons", icons(pe), ICONS)

    versions(pe)

    dlls = sorted(i.dll.decode().upper() for i in pe.DIRECTORY_ENTRY_IMPORT)
    expect("libraries not Windows' own", [d for d in dlls if d not in SYSTEM_DLLS], [])

    for failure in failures:
        print("FAIL", failure)
    if failures:
        sys.exit(1)
    print(f"icons {ICONS}, version {VERSION}, language {LANGUAGE} code page {CODE_PAGE}, "
          f"{len(STRINGS)} strings; imports only {', '.join(dlls)}")


def versions(pe):
    if not hasattr(pe, "VS_FIXEDFILEINFO"):
        failures.append("no version information")
        return
    fixed = pe.VS_FIXEDFILEINFO[0]

    def quad(ms, ls):
        return (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)

    expect("file version", quad(fixed.FileVersionMS, fixed.FileVersionLS), VERSION)
    expect("product version", quad(fixed.ProductVersionMS, fixed.ProductVersionLS), VERSION)
    tables, translations = [], []
    for info in pe.FileInfo[0]:
        if info.Key == b"StringFileInfo":
            tables += info.StringTable
        elif info.Key == b"VarFileInfo":
            for var in info.Var:
                translations += [v.split() for v in var.entry.values()]
    expect("string tables", [int(t.LangID, 16) for t in tables], [LANGUAGE << 16 | CODE_PAGE])
    expect("translations", [[int(v, 16) for v in t] for t in translations], [[LANGUAGE, CODE_PAGE]])
    if tables:
        strings = {k.decode(): v.decode() for k, v in tables[0].entries.items()}
        expect("version strings", strings, STRINGS)


main()
