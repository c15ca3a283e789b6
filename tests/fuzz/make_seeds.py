#!/usr/bin/env python3
"""Writes the binary seeds of the fuzzers into corpus/ beside this script."""

import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"
YES, NO, CLOSED = 0, 1, 2  # byte 0 of a load_settings input: the answer to the version warning


def put(image, offset, data):
    image[offset:offset + len(data)] = data


def record(version, size=590):
    """A plausible settings file: the sample's values, a log path, a stale tail in the WAV path."""
    image = bytearray(size)
    struct.pack_into("<11i", image, 0, version, 1, 2, 1, 32 << 20, 50, 300, 0x12345678, 16 << 20, 64 << 20, 2)
    put(image, 44, b"/usr/share/sounds/alarm.wav\0old-long-tail")
    struct.pack_into("<i", image, 299, 1)
    put(image, 303, b"/var/log/zok.log\0")
    image[558:570] = bytes(range(1, 13))
    struct.pack_into("<5I", image, 570, 0x000000, 0xFFFFFF, 0x00FF00, 0x00FFFF, 0x0000FF)
    for i in range(590, size):
        image[i] = i & 0xFF
    return bytes(image)


def write(folder, name, data):
    path = CORPUS / folder / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


write("load_settings", "version25_590", bytes([YES]) + record(25))
write("load_settings", "version24_590_no", bytes([NO]) + record(24))
write("load_settings", "version24_700_closed", bytes([CLOSED]) + record(24, 700))
write("load_settings", "version_minus1_590_yes", bytes([YES]) + record(-1))
write("load_settings", "zeros_590_no", bytes([NO]) + bytes(590))
write("load_settings", "short_589", bytes([YES]) + record(25)[:589])
write("load_settings", "empty", bytes([YES]))

for seconds, separator in [(1, "."), (9, ","), (597, "."), (5969, ","), (5970, "."), (7200, ","),
                           (59700, "."), (-90, "."), (2147483647, "."), (-2147483648, ",")]:
    name = f"{seconds}".replace("-", "minus") + ("_comma" if separator == "," else "_point")
    write("minutes_text", name, struct.pack("<i", seconds) + separator.encode())

for name, text in [("hex_all_f", "$FFFFFFFF"), ("hex_nine_digits", "$100000000"), ("hex_lower", "  $00001e"),
                   ("lowest", " -2147483648"), ("above_highest", "2147483648"), ("exponent", "1e3"),
                   ("plus_zeros", "  +0030"), ("sign_before_dollar", "-$1E"), ("trailing_blank", "30 "),
                   ("tab", "\t30"), ("grouped", "3,000")]:
    write("parse_integer", name, text.encode())
