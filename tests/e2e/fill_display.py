#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Takes the X server's client places until it refuses one, then gives one back, so that the
server has room for exactly one more client. Each place is a real client: it connects to
$DISPLAY's socket and completes the connection set-up, as Xlib does. Writes the number of
places it holds, a line on stdout, and holds them until its standard input closes.
"""

import os
import socket
import struct
import sys


def connect(number):
    client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    try:
        client.connect(f"/tmp/.X11-unix/X{number}")
    except OSError:
        client.close()
        return None
    # The set-up request: byte order, protocol 11.0, no authorisation.
    client.sendall(struct.pack("<BxHHHHxx", ord("l"), 11, 0, 0, 0))
    status = client.recv(1)
    if status != b"\x01":  # 0: refused (e.g. "Maximum number of clients reached")
        client.close()
        return None
    return client


def main():
    number = os.environ["DISPLAY"].lstrip(":").split(".")[0]
    held = []
    while len(held) < 4096:
        client = connect(number)
        if client is None:
            break
        held.append(client)
    if not held:
        sys.exit("fill_display: the X server took no client at all")
    held.pop().close()
    print(len(held), flush=True)
    sys.stdin.read()


main()
