#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the files that are no regular files, which opening must refuse at
once, in the current folder: a name ending in "cso.velunka" becomes a
named pipe, one ending in "socket.velunka" a socket (left bound, with no
one listening), one ending in "mappa.velunka" a folder. Without names,
the three that the design scenario opens: cso.velunka, socket.velunka and
mappa.velunka.

    make_nonregular_files.py [NAME...]
"""

import os
import socket
import sys

for name in sys.argv[1:] or ["cso.velunka", "socket.velunka", "mappa.velunka"]:
    if name.endswith("cso.velunka"):
        os.mkfifo(name)
    elif name.endswith("socket.velunka"):
        with socket.socket(socket.AF_UNIX) as bound:
            bound.bind(name)
    elif name.endswith("mappa.velunka"):
        os.mkdir(name)
    else:
        sys.exit(f"make_nonregular_files.py: no kind of file for {name!r}")
