#!/usr/bin/env python3
"""Takes from the X server every shared-memory segment that the client owning a window has
attached, as any other client of the server may: the owner's next put from such a segment
then fails with an X error (BadShmSeg).

    abhaengen.py <window id>

Talks the X protocol itself over the display's local socket (standard-library Python only):
learns the server's id mask, the owner's id range from the window id, and sends a ShmDetach
for each of the first ids of that range; ids that name no segment only bring this client
errors, which it reads and drops. Prints how many ids it tried.
"""
import os
import socket
import struct
import sys

VERSUCHTE_IDS = 4096


def lies(s, n):
    daten = b""
    while len(daten) < n:
        teil = s.recv(n - len(daten))
        if not teil:
            sys.exit("abhaengen.py: the server closed the connection")
        daten += teil
    return daten


def verbinde():
    anzeige = os.environ.get("DISPLAY", "")
    if not anzeige.startswith(":"):
        sys.exit("abhaengen.py: DISPLAY must name a local display (:N)")
    nummer = anzeige[1:].split(".")[0]
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.connect(f"/tmp/.X11-unix/X{nummer}")
    # Little-endian, protocol 11.0, no authorization (the tests' Xvfb asks for none).
    s.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
    kopf = lies(s, 8)
    if kopf[0] != 1:
        sys.exit("abhaengen.py: the server refused the connection")
    laenge = struct.unpack_from("<H", kopf, 6)[0] * 4
    rest = lies(s, laenge)
    maske = struct.unpack_from("<I", rest, 8)[0]
    return s, maske


def erweiterung(s, name):
    """The major opcode of an extension, None when the server lacks it."""
    n = name.encode()
    pad = (4 - len(n) % 4) % 4
    s.sendall(struct.pack("<BxHHxx", 98, 2 + (len(n) + pad) // 4, len(n)) + n + b"\0" * pad)
    while True:
        antwort = lies(s, 32)
        if antwort[0] == 1:
            return antwort[9] if antwort[8] else None


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    fenster = int(sys.argv[1], 0)
    s, maske = verbinde()
    shm = erweiterung(s, "MIT-SHM")
    if shm is None:
        sys.exit("abhaengen.py: the server has no MIT-SHM")
    basis = fenster & ~maske
    anfragen = b"".join(
        struct.pack("<BBHI", shm, 2, 2, basis | i) for i in range(1, VERSUCHTE_IDS + 1))
    # GetInputFocus last: its reply says the server has handled every detach before it.
    s.sendall(anfragen + struct.pack("<BxH", 43, 1))
    while True:
        antwort = lies(s, 32)
        if antwort[0] == 1:
            lies(s, struct.unpack_from("<I", antwort, 4)[0] * 4)
            break
    print(VERSUCHTE_IDS)


if __name__ == "__main__":
    main()
