#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the small one-port sweeps that the measurement scenarios open, each
# of a circuit with known values, without noise:
#   coil.s1p       a 2 µH coil with 3 pF across it, R = 0.5 Ω at 10 MHz
#                  growing as √f, swept 5 to 100 MHz (its self-resonance
#                  lies at about 65 MHz), real and imaginary parts, MHz
#   tank-end.s1p   the same coil across the tank with cf at its end: 400 pF
#                  of the network and 15 pF more, swept 4 to 7 MHz,
#                  magnitude and angle, kHz
#   loop.s1p       the same tank seen through a coupling loop of 0.1 µH
#                  (coupling 0.1), swept 4 to 7 MHz, dB and angle, Hz
#   flat.s1p       a plain 50 Ω resistor, swept 4 to 7 MHz: no resonance
# Run it in this folder to write them anew.
import cmath
import math

L = 2e-6
C_SELF = 3e-12
R1, F1 = 0.5, 10e6


def coil(f):
    w = 2 * math.pi * f
    series = R1 * math.sqrt(f / F1) + 1j * w * L
    return series


def parallel(z, c, f):
    y = 1 / z + 1j * 2 * math.pi * f * c
    return 1 / y


def s11(z):
    return (z - 50) / (z + 50)


def loop(f):
    w = 2 * math.pi * f
    l_loop = 0.1e-6
    m = 0.1 * math.sqrt(l_loop * L)
    c_tank = 400e-12 + 15e-12
    secondary = coil(f) + 1 / (1j * w * c_tank)
    return 1j * w * l_loop + (w * m) ** 2 / secondary


def sweep(start, stop, points):
    return [start + (stop - start) * i / (points - 1) for i in range(points)]


def write(name, header, rows):
    with open(name, "w", newline="\n") as out:
        out.write(header)
        for row in rows:
            out.write(row + "\n")


write("coil.s1p", "! A 2 uH coil with 3 pF across it\n# MHz S RI R 50\n",
      ["%.6f %.9f %.9f" % (f / 1e6, g.real, g.imag)
       for f in sweep(5e6, 100e6, 96) for g in [s11(parallel(coil(f), C_SELF, f))]])
write("tank-end.s1p", "! The tank with cf at its end\n# kHz S MA R 50\n",
      ["%.3f %.9f %.6f" % (f / 1e3, abs(g), math.degrees(cmath.phase(g)))
       for f in sweep(4e6, 7e6, 61) for g in [s11(parallel(coil(f), 415e-12, f))]])
write("loop.s1p", "! The tank through a coupling loop\n# Hz S DB R 50\n",
      ["%.0f %.6f %.6f" % (f, 20 * math.log10(abs(g)), math.degrees(cmath.phase(g)))
       for f in sweep(4e6, 7e6, 61) for g in [s11(loop(f))]])
write("flat.s1p", "! A 50 ohm resistor\n# MHz Z RI R 50\n",
      ["%.3f 1 0" % (f / 1e6) for f in sweep(4e6, 7e6, 31)])
