#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The as-built values of the coils and band-spread designs that
# tests/physics/test_as_built.cpp checks, computed anew from the papers'
# formulas with mpmath at 30 digits: Nagaoka's coefficient from mpmath's
# complete elliptic integrals, the Kelvin functions from mpmath's ber and bei,
# the network, Medhurst's table and formula, the proposal's search written
# out again. It shares no code with the program. Run with python3-mpmath:
#   python3 as_built_reference.py
import math
from mpmath import mp, mpf, sqrt, pi, log, ellipk, ellipe, ber, bei, diff, floor, ceil

mp.dps = 30
MU0 = 4 * pi * mpf('1e-7')      # H/m
RHO = mpf('1.7241e-8')          # Ω·m, copper at 20 °C


def nagaoka(l_over_d):
    # Nagaoka (1909): K = 4/(3π k') [(k'²/k²)(K(k) − E(k)) + E(k) − k],
    # k² = D²/(D² + l²); mpmath's ellipk and ellipe take m = k².
    u = 1 / l_over_d
    k = u / sqrt(1 + u * u)
    kc = 1 / sqrt(1 + u * u)
    m = k * k
    return 4 / (3 * pi * kc) * ((kc * kc) / m * (ellipk(m) - ellipe(m)) + ellipe(m) - k)


def rosa_b(n):
    # Grover's asymptotic series for Rosa's mutual correction B.
    if n <= 1:
        return mpf(0)
    return (log(2 * pi) - mpf(3) / 2 - log(n) / (6 * n) - mpf('0.33084236') / n - 1 / (120 * n**3)
            + 1 / (504 * n**5) - mpf('0.0011923') / n**7 + mpf('0.0005068') / n**9)


def coil(n, d_mm, former_mm):
    a = (former_mm + d_mm) / 2 / 1000          # m
    length = n * d_mm / 1000                   # m
    D = 2 * a
    sheet = MU0 * n**2 * pi * a**2 / length * nagaoka(length / D)
    A = mpf(5) / 4 - log(2)                    # Rosa's self correction, pitch = d
    L_dc = sheet - MU0 * a * n * (A + rosa_b(n))
    L_rf = sheet - MU0 * a * n * (A + mpf(1) / 4 + rosa_b(n))
    wire = n * pi * D
    R_dc = RHO * wire / (pi * (d_mm / 2000) ** 2)
    ratio = length / D
    C_self = (mpf('0.1126') * ratio + mpf('0.08') + mpf('0.27') / sqrt(ratio)) * D * 100 * 1e-12
    return dict(L_dc=L_dc, L_rf=L_rf, R_dc=R_dc, C_self=C_self, ratio=ratio)


def skin(x):
    if x == 0:
        return mpf(1)
    b, bi = ber(0, x), bei(0, x)
    db, dbi = diff(lambda t: ber(0, t), x), diff(lambda t: bei(0, t), x)
    return x / 2 * (b * dbi - bi * db) / (db**2 + dbi**2)


MEDHURST = [(0, '5.31'), (0.2, '5.45'), (0.4, '5.65'), (0.6, '5.80'), (0.8, '5.80'), (1, '5.55'),
            (2, '4.10'), (4, '3.54'), (6, '3.31'), (8, '3.20'), (10, '3.23')]


def proximity(ratio):
    rows = [(mpf(r), mpf(f)) for r, f in MEDHURST]
    if ratio > 10:
        return mpf('3.41') + (mpf('3.23') - mpf('3.41')) * (10 / ratio)
    for (r0, f0), (r1, f1) in zip(rows, rows[1:]):
        if ratio <= r1:
            return f0 + (ratio - r0) / (r1 - r0) * (f1 - f0)


def network(switches, v, c1, c2, ct):
    c1_in, c2_in, ct_in = switches
    p = c1 + v if c1_in else v
    s = p * c2 / (p + c2) if c2_in else p
    return s + ct if ct_in else s


def resonance(L, C):
    return 1 / (2 * pi * sqrt(L * C))


def coil_values(n, d_mm, former_mm, switches, cf, c1, c2, ct):
    n, d_mm, former_mm = mpf(n), mpf(d_mm), mpf(former_mm)
    c = coil(n, d_mm, former_mm)
    out = dict(turns=n, L_dc_uH=c['L_dc'] * 1e6, L_rf_uH=c['L_rf'] * 1e6, R_dc_ohm=c['R_dc'],
               C_self_pF=c['C_self'] * 1e12, SRF_MHz=resonance(c['L_rf'], c['C_self']) / 1e6)
    for name, v in (('low', cf[1]), ('high', cf[0])):
        C = network(switches, mpf(v), mpf(c1), mpf(c2), mpf(ct))
        if C <= 0:
            continue
        f = resonance(c['L_rf'], C * 1e-12 + c['C_self'])
        x = d_mm / 2000 * sqrt(2 * pi * f * MU0 / RHO)
        R = c['R_dc'] * skin(x) * proximity(c['ratio'])
        out['f_%s_MHz' % name] = f / 1e6
        out['R_ac_%s_ohm' % name] = R
        out['Q_%s' % name] = 2 * pi * f * c['L_rf'] / R
    if 'f_high_MHz' in out:
        out['srf_warning'] = out['f_high_MHz'] > out['SRF_MHz'] / 3
    return out


BANDS = {1: (20, 80, '3.45', '3.85', '3.5', '3.8'), 2: (15, 35, '6.95', '7.15', '7.0', '7.1'),
         3: (10, 15, '13.75', '14.6', '14.0', '14.35'), 4: (5, 12, '20.75', '21.7', '21.0', '21.45'),
         5: (5, 7, '27.75', '29.95', '28.0', '29.7')}


def band_range(L_uH, c1, c2, ct, cf):
    f = [resonance(L_uH * mpf('1e-6'), network((1, 1, 1), mpf(v), c1, c2, ct) * mpf('1e-12')) / 1e6
         for v in (cf[1], cf[0])]
    return f[0], f[1]


def band_values(option, cf, L_uH, c1, c2):
    ct, Cb, f1, f2, lower, upper = BANDS[option]
    f1, f2, lower, upper, L_uH = mpf(f1), mpf(f2), mpf(lower), mpf(upper), mpf(L_uH)
    lo, hi = band_range(L_uH, c1, c2, ct, cf)
    out = dict(band_f_low_MHz=lo, band_f_high_MHz=hi, band_covered=lo <= lower and hi >= upper)
    # The proposal: every whole-pF c1 from 0 (none) to 1000 and c2 from 1
    # to 1000 with the band's ct. Of those that cover, the smallest
    # f_high / f_low, then fewer parts, the smaller sum, the smaller c1; when
    # none covers, the largest margin, then the same. Searched in floating
    # point, the chosen pair's values at 30 digits.
    k = 1e3 / (2 * math.pi * math.sqrt(float(L_uH)))
    flo, fup = float(lower), float(upper)
    covering, closest = None, None
    for p1 in range(0, 1001):
        for p2 in range(1, 1001):
            c_end = (cf[1] + p1) * p2 / (cf[1] + p1 + p2) + ct
            c_start = (cf[0] + p1) * p2 / (cf[0] + p1 + p2) + ct
            lo_f, hi_f = k / math.sqrt(c_end), k / math.sqrt(c_start)
            parts = (p1 > 0) + 1
            if lo_f <= flo and hi_f >= fup:
                key = (hi_f / lo_f, parts, p1 + p2, p1)
                if covering is None or key < covering[0]:
                    covering = (key, p1, p2)
            else:
                key = (-min((flo - lo_f) / flo, (hi_f - fup) / fup), parts, p1 + p2, p1)
                if closest is None or key < closest[0]:
                    closest = (key, p1, p2)
    _, p1, p2 = covering or closest
    p1, p2 = mpf(p1), mpf(p2)
    lo, hi = band_range(L_uH, p1, p2, ct, cf)
    out.update(proposed_c1_pF=p1, proposed_c2_pF=p2, proposed_f_low_MHz=lo, proposed_f_high_MHz=hi,
               proposed_covered=lo <= lower and hi >= upper)
    return out


ORDER = ['turns', 'L_dc_uH', 'L_rf_uH', 'R_dc_ohm', 'C_self_pF', 'SRF_MHz', 'f_low_MHz', 'f_high_MHz',
         'R_ac_low_ohm', 'R_ac_high_ohm', 'Q_low', 'Q_high', 'srf_warning', 'band_f_low_MHz',
         'band_f_high_MHz', 'band_covered', 'proposed_c1_pF', 'proposed_c2_pF', 'proposed_f_low_MHz',
         'proposed_f_high_MHz', 'proposed_covered']


# One line per case, as the test's table reads it: "name value" pairs, the
# values that do not apply left out.
def show(title, values):
    pairs = []
    for name in ORDER:
        if name in values:
            value = values[name]
            pairs.append('%s %s' % (name, ('yes' if value else 'no') if isinstance(value, bool)
                                    else mp.nstr(value, 12)))
    print('%s: %s' % (title, ' '.join(pairs)))


FULL = ((1, 1, 1), (10, 250), 100, 200, 10)
if __name__ == '__main__':
    for title, n, d, former, net in [
            ('23 turns of 0.5 mm on 20 mm', 23, '0.5', 20, FULL),
            ('4 turns of 0.5 mm on 30 mm', 4, '0.5', 30, FULL),
            ('1 turn of 0.5 mm on 10 mm', 1, '0.5', 10, FULL),
            ('15 turns of 0.5 mm on 10 mm, cf 100-400, none ticked', 15, '0.5', 10,
             ((0, 0, 0), (100, 400), 0, 0, 0)),
            ('10 turns of 1 mm on 20 mm', 10, 1, 20, FULL),
            ('30 turns of 1 mm on 20 mm', 30, 1, 20, FULL),
            ('34 turns of 1 mm on 20 mm', 34, 1, 20, FULL),
            ('40 turns of 1 mm on 20 mm', 40, 1, 20, FULL),
            ('5 turns of 0.5 mm on 30 mm', 5, '0.5', 30, FULL),
            ('10.5 turns of 0.5 mm on 10 mm', '10.5', '0.5', 10, FULL)]:
        show(title, coil_values(n, d, former, *net))
    # The designs of cf 10-250: the inductance, c1 and c2 as the window shows them.
    for option, L, c1, c2 in [(1, '21.36', 152, 99), (2, '14.16', 152, 23), (3, '7.92', 18, 7),
                              (4, '4.48', 44, 8), (5, '4.03', 5, 3)]:
        show('band %d, cf 10-250' % option, band_values(option, (10, 250), L, mpf(c1), mpf(c2)))
