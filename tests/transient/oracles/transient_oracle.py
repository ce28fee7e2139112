#!/usr/bin/env python3
"""Independent values for the transient runs, written from the formulas of the
Cigre TB 601 and TB 207 heat balances, the heat capacity, the start-value tables and
the stepping rules of the changes of state and of the TATL search.

Run:  python3 tests/transient/oracles/transient_oracle.py
It prints the rows of the tables in tests/transient/pinned_results_test.cpp (and, last,
those of the current search aimed at 500 °C in tests/transient/temperature_limit_test.cpp), and
checks that each pinned value moves when one of the constants it rests on is changed
(the step of kind 2, the bands, the convergence limits, the TATL step, ...).
"""
import math
import struct

PI = 3.141592654


def f32(x):
    """x rounded to a 32-bit float, as a Single variable holds it."""
    return struct.unpack('f', struct.pack('f', x))[0]


# ---------------------------------------------------------------- conductors
# The steel-cored reference conductor of the tests (30.6 mm, core 10.2 mm, three
# layers, 490 mm²) in a summer situation, 50 Hz, resistance by the formula.
REF601 = dict(Ta=35.0, V=0.6, delta=90.0, H=0.0, G=1000.0, g=9.80665, eps=0.5, alpha_s=0.5, f=50.0,
              type=2, shape=1, layers=3, A=490.0, D=30.6 / 1000.0, Dc=10.2 / 1000.0, d=3.4 / 1000.0,
              R20=0.0590 / 1000.0, rho20=28.264 * 1e-9, alpha=f32(4.03) / 1000.0, beta=0.0 * 1e-7,
              KPT=0.0, lam_below=2.0, lam_above=2.0)
# Its heat-capacity data: 54 aluminium wires and 7 steel wires of 3.4 mm.
MASSES = dict(nL=54.0, rhoL=2703.0, dL=3.4, cL=897.0, bL=0.38, nT=7.0, rhoT=7780.0, dT=3.4, cT=481.0, bT=1.0)


# ---------------------------------------------------------------- TB 601 balance
def skin_effect(c, T):
    rho = c['rho20'] * (1.0 + c['alpha'] * (T - 20.0) + c['beta'] * (T - 20.0) * (T - 20.0))
    delta = 503.3 * math.sqrt(rho / c['f'])
    # the effective diameter: twice the conductor's GMR where it gives one, else 2 · 0.7788 D / 2
    x = f32(2.0 * c['GMR']) if 'GMR' in c else f32(2.0 * (0.7788 * c['D'] / 2.0))
    w = x / (2.0 * delta)
    zr, zi = 2.0 * w / 4.0, 2.0 * (-w) / 4.0          # (w, -w) / 2 as x·z / x²
    r = math.sqrt(zr * zr + zi * zi)
    phi = math.atan(zi / zr)

    def p(n):
        rn = math.pow(r, float(n))
        return (rn * math.cos(n * phi), rn * math.sin(n * phi))

    def div_real(z, q):
        return (q * z[0] / (q * q), q * z[1] / (q * q))
    z, z2, z3, z4, z5, z6, z7 = (zr, zi), p(2), p(3), p(4), p(5), p(6), p(7)
    a = (1.0 - z2[0], -z2[1])
    b = div_real(z4, 4.0)
    a = (a[0] + b[0], a[1] + b[1])
    b = div_real(z6, 36.0)
    J0 = (a[0] - b[0], a[1] - b[1])
    b = div_real(z3, 2.0)
    a = (z[0] - b[0], z[1] - b[1])
    b = div_real(z5, 12.0)
    a = (a[0] + b[0], a[1] + b[1])
    b = div_real(z7, 144.0)
    J1 = (a[0] - b[0], a[1] - b[1])
    N = J1[0] * J1[0] + J1[1] * J1[1]
    q = ((J0[0] * J1[0] + J0[1] * J1[1]) / N, (J0[1] * J1[0] - J0[0] * J1[1]) / N)
    m = rho / (PI * x * delta)
    Zre = m * q[0] - (-m) * q[1]
    R_ac = f32(Zre)
    k = f32(PI * (x * x) * R_ac / (4.0 * rho))
    if c['type'] == 1:
        return k
    return 1.0 + (k - 1.0) * (1.0 - c['Dc'] / x)


def PJ601(c, I, T):
    if I == 0.0:
        return 0.0
    R = c['R20'] * (1.0 + c['alpha'] * (T - 20.0) + c['beta'] * (T - 20.0) * (T - 20.0))
    if c['f'] < 0.5:
        return I * I * R
    ks = skin_effect(c, T)
    km = 1.0
    if c['type'] == 2 and c['layers'] == 3:
        j = I / c['A']
        km = 1.0 if j <= 1.5 else (1.0 + 0.05 * (j - 1.5) / 2.5 if j <= 4.0 else 1.05)
    return I * I * ks * km * R


def Nu_band_natural(X):
    if X < 100.0:
        return 1.02, 0.148
    if X < 1.0e4:
        return 0.850, 0.188
    if X <= 1.0e7:
        return 0.480, 0.250
    return 0.125, 0.333


def PC601(c, Ts):
    Ta, V, D, d, H, g = c['Ta'], c['V'], c['D'], c['d'], c['H'], c['g']
    Tf = (Ta + Ts) / 2.0
    lam = 2.368e-2 + 7.23e-5 * Tf - 2.763e-8 * Tf * Tf
    mu = (17.239 + 4.635e-2 * Tf - 2.03e-5 * Tf * Tf) * 1e-6
    rho = (1.293 - 1.525e-4 * H + 6.379e-9 * H * H) / (1.0 + 0.00367 * Tf)
    nu = mu / rho
    Pr = 1005.0 * mu / lam
    Re = V * D / nu
    Gr = abs(D ** 3 * (Ts - Ta) * g / ((Tf + 273.15) * (nu * nu)))
    forced = 0.0
    if V > 0.0:
        delta = c['delta'] * PI / 180.0
        smooth = c['shape'] == 2 or c['type'] == 3
        if smooth:
            B, n = (0.583, 0.471) if Re < 5000.0 else ((0.148, 0.633) if Re < 50000.0 else (0.0208, 0.814))
            Nu90 = B * Re ** n
            Nud = Nu90 * (math.sin(delta) ** 2 + 0.0169 * math.cos(delta) ** 2) ** 0.225
        else:
            Rs = d / (2.0 * (D - d))
            B, n = (0.641, 0.471) if Re < 2650.0 else ((0.178, 0.633) if Rs <= 0.05 else (0.048, 0.800))
            Nu90 = B * Re ** n
            s = abs(math.sin(delta))
            dd = c['delta']
            near = 0 <= dd <= 24 or 156 <= dd <= 204 or 336 <= dd <= 360
            Nud = Nu90 * ((0.42 + 0.68 * s ** 1.08) if near else (0.42 + 0.58 * s ** 0.90))
        if c['delta'] in (90.0, 270.0):
            Nud = Nu90
        forced = PI * lam * (Ts - Ta) * Nud
    natural = 0.0
    if V <= 1.0:
        A_, m_ = Nu_band_natural(Gr * Pr)
        natural = PI * lam * (Ts - Ta) * A_ * abs(Gr * Pr) ** m_
    return natural if natural > forced else forced


def surplus601(c, I, T):
    """(PS + PJ) - (PR + PC) at the mean temperature T."""
    PJ = PJ601(c, I, T)
    PS = c['alpha_s'] * c['G'] * c['D']
    if c['type'] == 1:
        dT = PJ / (12.566370616 * c['lam_below'])
    else:
        lam = c['lam_below'] if T < c['KPT'] else c['lam_above']
        D, Dc = c['D'], c['Dc']
        dT = PJ / (6.283185308 * lam) * (0.5 - Dc * Dc / (D * D - Dc * Dc) * math.log(D / Dc))
    Ts = T - dT / 2.0
    if Ts < 0.0:
        Ts = T
    PC = PC601(c, Ts)
    PR = PI * c['D'] * c['eps'] * 5.66697e-8 * ((Ts + 273.15) ** 4 - (c['Ta'] + 273.15) ** 4)
    return (PS + PJ) - (PR + PC)


# ---------------------------------------------------------------- TB 207 balance
# A homogeneous aluminium conductor (21 mm, 3 mm wires, 265 mm²) in sun and light wind.
REF207 = dict(Ta=35.0, V=0.6, delta=90.0, H=300.0, G=900.0, g=9.80665, eps=0.5, alpha_s=0.5,
              type=1, A=265.0, D=21.0 / 1000.0, d=3.0 / 1000.0, R20=0.1239 / 1000.0, alpha=f32(4.03) / 1000.0)
MASSES207 = dict(nL=37.0, rhoL=2703.0, dL=3.0, cL=897.0, bL=0.38, nT=0.0, rhoT=0.0, dT=0.0, cT=0.0, bT=0.0)


def surplus207(c, I, T):
    x2 = 1.0123 * (I * I) if I != 0 else 0.0
    PJ = x2 * (c['R20'] * (1 + c['alpha'] * (T - 20)))
    PS = c['alpha_s'] * c['G'] * c['D']
    Ta, V, D, d, y, g = c['Ta'], c['V'], c['D'], c['d'], c['H'], c['g']
    Tf = 0.5 * (T + Ta)
    nu = 1.32e-5 + 9.5e-8 * Tf
    lam = 2.42e-2 + 7.2e-5 * Tf
    Pr = 0.715 - 2.5e-4 * Tf
    rho_r = math.exp(-1.16e-4 * y)
    Re = rho_r * V * D / nu
    Rs = d / (2 * (D - d))
    Gr = D * D * D * (T - Ta) * g / (nu * nu * (Tf + 273.15))
    dT = T - Ta
    Nu90 = 0.0
    PCf = 0.0
    if V > 0:
        B, n = (0.641, 0.471) if Re <= 2650 else ((0.178, 0.633) if Rs <= 0.05 else (0.048, 0.800))
        Nu90 = B * Re ** n
        dd = c['delta']
        if dd in (0, 180, 360):
            K = 0.42
        elif dd in (90, 270):
            K = 1.0
        else:
            s = abs(math.sin(dd * PI / 180))
            near = 0 < dd <= 24 or 156 <= dd < 180 or 180 < dd <= 204 or 336 <= dd < 360
            K = 0.42 + 0.68 * s ** 1.08 if near else 0.42 + 0.58 * s ** 0.90
        PCf = PI * lam * dT * (Nu90 * K)
    PCn = 0.0
    if V < 0.5:
        X = max(Gr * Pr, 0.0)
        Nun = 0.850 * X ** 0.188 if X < 1e4 else 0.480 * X ** 0.250
        PCn = PI * lam * dT * Nun
    if V >= 0.5:
        PC = PCf
    elif V == 0:
        PC = PCn
    else:
        PC = max(PI * lam * dT * Nu90 * (0.42 + 0.58 * abs(math.sin(45 * PI / 180)) ** 0.90), PCn,
                 PI * lam * dT * 0.55 * Nu90)
    PR = PI * D * c['eps'] * 5.670367e-8 * ((T + 273.15) ** 4 - (Ta + 273.15) ** 4)
    return (PS + PJ) - (PR + PC)


# ---------------------------------------------------------------- heat capacity
def capacity(m, ctype, tkw, T):
    beta = lambda coef: 10.0 ** -3.0 * coef
    cL = lambda t: ((t - 20.0) * beta(m['bL']) + 1.0) * m['cL']
    cT = lambda t: ((t - 20.0) * beta(m['bT']) + 1.0) * m['cT']
    mL = (m['dL'] / 1000.0) ** 2 * (m['rhoL'] * m['nL']) / 4.0 * PI
    mT = (m['dT'] / 1000.0) ** 2 * (m['rhoT'] * m['nT']) / 4.0 * PI
    if ctype == 1:
        return cL(T) * mL
    if tkw == 1:
        return cL(T) * mL + cT(T) * mT
    if tkw == 2:
        return m['cL'] * mL + m['cT'] * mT
    return 0.0


# ---------------------------------------------------------------- start values
CURRENT_ROWS = [2, 5, 10, 20, 50, 100, 200, 500, 1000, 1400]  # t < bound; then t <= 1800; then above
CURRENTS = [
    [(10000, 25000), (30000, 60000), (54000, 108000), (120000, 240000), (120000, 240000)],
    [(8000, 16000), (20000, 40000), (36000, 72000), (75000, 150000), (75000, 150000)],
    [(6000, 14000), (15000, 30000), (27000, 54000), (45000, 75000), (45000, 75000)],
    [(5000, 12000), (10000, 21000), (18000, 36000), (36000, 60000), (36000, 60000)],
    [(4000, 9000), (7500, 15000), (13500, 26000), (24000, 48000), (24000, 48000)],
    [(2500, 6000), (5000, 10000), (9000, 18000), (18000, 32000), (18000, 32000)],
    [(1500, 4000), (4000, 8000), (7200, 14400), (16000, 24000), (16000, 24000)],
    [(1200, 3000), (2500, 5000), (3600, 7200), (9000, 20000), (9000, 20000)],
    [(1000, 2000), (2000, 4000), (3600, 7200), (4500, 9000), (4500, 9000)],
    [(800, 1600), (2000, 4000), (3600, 7200), (4000, 8000), (4000, 8000)],
    [(600, 1200), (1500, 3000), (3600, 7200), (3000, 6000), (3000, 6000)],
    [(500, 1000), (1500, 3000), (1800, 3600), (2500, 5000), (2500, 5000)],
]


def column(A):
    for k, bound in enumerate([125.0, 250.0, 500.0, 1000.0]):
        if A <= bound:
            return k
    return 4


def start_currents(A, t):
    for k, bound in enumerate(CURRENT_ROWS):
        if t < bound:
            return CURRENTS[k][column(A)]
    return CURRENTS[10 if t <= 1800 else 11][column(A)]


FACTOR_ROWS = [2, 5, 10, 20, 35, 50, 100, 200, 500, 1000, 1400]  # t < bound; then <= 1800, <= 2800, above
FACTORS = [
    [(15, 30), (30, 60), (30, 60), (40, 60), (40, 80)],
    [(10, 20), (20, 40), (25, 50), (25, 40), (30, 60)],
    [(7, 15), (15, 30), (15, 25), (15, 25), (20, 40)],
    [(6, 12), (10, 20), (10, 20), (12, 24), (15, 30)],
    [(8, 16), (7, 14), (5, 10), (8, 16), (10, 20)],
    [(6, 12), (6, 12), (5, 10), (8, 16), (10, 20)],
    [(4, 8), (5, 10), (4, 8), (6, 12), (6, 12)],
    [(2.5, 5), (4, 8), (3, 6), (4, 8), (5, 10)],
    [(1.5, 3), (2, 4), (2.2, 4), (3, 5), (3, 6)],
    [(1.25, 1.5), (1.5, 3), (1.5, 2.5), (1.5, 3), (2, 4)],
    [(1.1, 1.2), (1.25, 1.5), (1.25, 2), (1.5, 2.5), (1.5, 2.5)],
    [(1.05, 1.1), (1.1, 1.2), (1.2, 1.4), (1.3, 1.6), (1.4, 1.8)],
    [(1.025, 1.05), (1.075, 1.15), (1.15, 1.3), (1.2, 1.4), (1.3, 1.6)],
    [(1.0125, 1.025), (1.05, 1.1), (1.1, 1.2), (1.15, 1.3), (1.15, 1.3)],
]


def start_factors(A, t):
    for k, bound in enumerate(FACTOR_ROWS):
        if t < bound:
            return FACTORS[k][column(A)]
    return FACTORS[11 if t <= 1800 else (12 if t <= 2800 else 13)][column(A)]


# ---------------------------------------------------------------- stepping
class Model:
    """Net heating and heat capacity of one module, with the constants a run uses."""

    def __init__(self, surplus, cond, masses, ctype, tkw=1):
        self.surplus, self.cond, self.masses, self.ctype, self.tkw = surplus, cond, masses, ctype, tkw

    def P(self, I, T):
        return self.surplus(self.cond, I, T)

    def C(self, T):
        return capacity(self.masses, self.ctype, self.tkw, T)


def step_run(model, I, T0, D, band, dT, limit, always, top=None):
    """(outcome, T, steps): outcome 'ok', 'limit', or 'above' when the next step would pass
    the highest temperature top (T is then the last temperature below it)."""
    P0 = model.P(I, T0)
    t, T, n = 0.0, T0, 0
    if P0 > band:
        step = dT
    elif P0 < -band:
        step = -dT
    else:
        return 'ok', T0, 0
    heating = step > 0
    while t < D:
        if not always and n >= limit:
            return 'limit', T, n
        Tn = T + step
        if top is not None and Tn > top:
            return 'above', T, n
        n += 1
        C, P = model.C(Tn), model.P(I, Tn)
        if (heating and not P > 0) or (not heating and not P < 0):
            return 'ok', T, n
        T = Tn
        t += abs(C * step / P)
        if always and n >= limit:
            return 'limit', T, n
    return 'ok', T, n


def kind2(model, I, T0, D, band, step):
    return step_run(model, I, T0, D, band, step, 2000000, False)[1]


def kind3(model, I, T0, Tt):
    T, t, P = T0, 0.0, model.P(I, T0)
    direction = 1 if P > 0 else (-1 if P < 0 else 0)
    if direction > 0 and Tt < T0 or direction < 0 and Tt >= T0:
        return None
    steps = 0
    while (direction > 0 and T < Tt) or (direction < 0 and T > Tt):
        if steps >= 36500:
            return None
        steps += 1
        C, P = model.C(T), model.P(I, T)
        t += 0.2
        T = T + P * 0.2 / C
    s = round(t)  # halves to even, as Python's round
    return (int(s // 60), int(s - 60 * (s // 60))) if t > 0 else (0, 0)


def kind1(model, T0, Tt, D, I_ref, A, band, tb601, trial_step=0.2, limit=30000, conv=0.1, accept=0.2, outside=0.1,
          top=None, above_as_last=False):
    """The current of a change of state of kind 1, or None when it fails. A trial that
    would pass top is hotter than any target (above_as_last: counted at the temperature it
    stopped at instead)."""
    if Tt > T0:
        I = [0.0, *start_currents(A, D)]
    elif Tt < T0:
        I = [0.0, I_ref / 2.0, I_ref]
    else:
        I = [I_ref - 1.0, I_ref, I_ref + 1.0]
    deviation, iterations = 0.0, 0
    while True:
        Temp = []
        for k in range(3):
            out, T, _ = step_run(model, I[k], T0, D, band, trial_step, limit, False, top)
            if out == 'limit':
                return None
            Temp.append(math.inf if out == 'above' and not above_as_last else T)
        iterations += 1
        if tb601:
            d = [abs(Tt - x) for x in Temp]
            if d[0] < accept:
                deviation, I[1] = d[0], I[0]
            elif d[1] < accept:
                deviation = d[1]
            elif d[2] < accept:
                deviation, I[1] = d[2], I[2]
            elif Temp[0] <= Tt <= Temp[1]:
                I[2], I[1], deviation = I[1], (I[0] + I[1]) / 2.0, d[1]
            elif Temp[1] <= Tt <= Temp[2]:
                I[0], I[1], deviation = I[1], (I[1] + I[2]) / 2.0, d[1]
            elif not (Temp[0] - outside <= Tt <= Temp[2] + outside):
                return None
            if deviation <= accept:
                return I[1]
        else:
            if Temp[0] <= Tt <= Temp[1]:
                I[2], I[1] = I[1], (I[0] + I[1]) / 2.0
            elif Temp[1] <= Tt <= Temp[2]:
                I[0], I[1] = I[1], (I[1] + I[2]) / 2.0
            elif Tt < Temp[0] or Tt > Temp[2]:
                return None
            deviation = abs(Tt - Temp[1])
            if not deviation > conv:
                return I[1]
        if iterations >= 100:
            return None


def tatl(model, T0, Tt, D, rating, A, step=0.1, limit=400000, accept=0.2, code3=100):
    """The TATL result as the batch stores it: the current (32 bits) or the code 1, 2, 3."""
    Tt = f32(Tt)
    f2, f3 = start_factors(A, D)
    I = [float(rating), rating * f2, rating * f3]
    code, iterations, deviation = 0, 0, 0.0
    Temp = [0.0, 0.0, 0.0]
    while True:
        for k in range(3):
            out, T, _ = step_run(model, I[k], T0, D, 0.01, step, limit, True)
            if out == 'limit':
                code = 1
            else:
                Temp[k] = f32(T)
        d = [f32(abs(Tt - x)) for x in Temp]
        if d[0] < f32(0.2):
            deviation, I[1] = d[0], I[0]
        elif d[1] < f32(0.2):
            deviation = d[1]
        elif d[2] < f32(0.2):
            deviation, I[1] = d[2], I[2]
        elif Temp[0] <= Tt <= Temp[1]:
            I[2], I[1], deviation = I[1], (I[0] + I[1]) / 2.0, f32(abs(Temp[1] - Tt))
        elif Temp[1] <= Tt <= Temp[2]:
            I[0], I[1], deviation = I[1], (I[1] + I[2]) / 2.0, d[1]
        elif not (f32(Temp[0] - f32(accept)) <= Tt <= f32(Temp[2] + f32(accept))):
            code = 2
        iterations += 1
        if deviation <= f32(0.2):
            break
        if not (iterations < code3 and code == 0):
            break
    if iterations >= code3:
        code = 3
    return f32(I[1]) if code == 0 else float(code)


def current_for_surplus(model, T, P):
    """The current whose net heating at T is P, by halving (it rises with the current)."""
    lo, hi = 0.0, 5000.0
    for _ in range(200):
        mid = (lo + hi) / 2.0
        if model.P(mid, T) > P:
            hi = mid
        else:
            lo = mid
    return lo


def steady_temperature(model, I):
    """The temperature whose net heating at I is zero, by halving (it falls with T)."""
    lo, hi = model.cond['Ta'], 500.0
    for _ in range(200):
        mid = (lo + hi) / 2.0
        if model.P(I, mid) > 0.0:
            lo = mid
        else:
            hi = mid
    return lo


# Al/St 435/55 (54 x 3.2 mm AL1 on 7 x 3.2 mm ST1A) in the reference's weather.
AL_ST_435 = dict(REF601, D=28.8 / 1000.0, Dc=9.6 / 1000.0, d=3.2 / 1000.0, A=434.3, R20=0.0666 / 1000.0)
MASSES_435 = dict(MASSES, dL=3.2, dT=3.2, bT=0.1)


def highest_limit():
    """The current search of the window aimed at 500 °C, from the steady state at 866 A."""
    model = Model(surplus601, AL_ST_435, MASSES_435, 2)
    T0 = steady_temperature(model, 866.0)
    print('// kind 1 aimed at 500 °C, Al/St 435/55 from 866 A (steady %.17g °C): minutes -> current (A),' % T0)
    print('// the end temperature of that current run for the period, the current a search finds that counts')
    print('// a trial stopped at the limit as its last temperature')
    for minutes in (1, 15, 60):
        D = 60.0 * minutes
        I = kind1(model, T0, 500.0, D, 866.0, 434.3, 0.01, True, top=500.0)
        mutant = kind1(model, T0, 500.0, D, 866.0, 434.3, 0.01, True, top=500.0, above_as_last=True)
        out, T, _ = step_run(model, I, T0, D, 0.01, 0.1, 2000000, False, 500.0)
        print('{%d, %.17g},  // ends %s at %.17g °C; counted as its last: %.17g (%+.1f %%)'
              % (minutes, I, out, T, mutant, 100.0 * (mutant / I - 1.0)))


# ---------------------------------------------------------------- the pinned cases
def main():
    m601 = Model(surplus601, REF601, MASSES, 2)
    m207 = Model(surplus207, REF207, MASSES207, 1)
    rating = f32(937.5)  # near the steady current of the reference conductor at 80 °C

    print('// TB 601 run from 50 °C: kind, current (A), target (°C), period (s), reference current (A) -> result')
    runs601 = [
        (2, 1200.0, 0.0, 600.0, 600.0, kind2(m601, 1200.0, 50.0, 600.0, 0.01, 0.1)),
        (2, 1500.0, 0.0, 150.0, 600.0, kind2(m601, 1500.0, 50.0, 150.0, 0.01, 0.1)),
        (2, 300.0, 0.0, 300.0, 600.0, kind2(m601, 300.0, 50.0, 300.0, 0.01, 0.1)),
        (3, 1400.0, 70.0, 0.0, 600.0, kind3(m601, 1400.0, 50.0, 70.0)),
        (1, 0.0, 80.0, 900.0, 600.0, kind1(m601, 50.0, 80.0, 900.0, 600.0, 490.0, 0.01, True)),
        (1, 0.0, 90.0, 1200.0, 600.0, kind1(m601, 50.0, 90.0, 1200.0, 600.0, 490.0, 0.01, True)),
        (1, 0.0, 48.0, 600.0, 800.0, kind1(m601, 50.0, 48.0, 600.0, 800.0, 490.0, 0.01, True)),
        (1, 0.0, 50.0, 600.0, 408.0, kind1(m601, 50.0, 50.0, 600.0, 408.0, 490.0, 0.01, True)),
    ]
    print('// TB 207 run (homogeneous conductor) from 50 °C')
    runs207 = [
        (2, 900.0, 0.0, 180.0, 500.0, kind2(m207, 900.0, 50.0, 180.0, 0.02, 0.01)),
        (3, 900.0, 60.0, 0.0, 500.0, kind3(m207, 900.0, 50.0, 60.0)),
        (1, 0.0, 70.0, 300.0, 500.0, kind1(m207, 50.0, 70.0, 300.0, 500.0, 265.0, 0.02, False)),
        (1, 0.0, 47.0, 600.0, 500.0, kind1(m207, 50.0, 47.0, 600.0, 500.0, 265.0, 0.02, False)),
        (1, 0.0, 50.0, 600.0, 294.0, kind1(m207, 50.0, 50.0, 600.0, 294.0, 265.0, 0.02, False)),
    ]
    for table in (runs601, runs207):
        print('// ---')
        for kind, I, Tt, D, Iref, result in table:
            if kind == 3:
                print('{%d, %.17g, %.17g, %g, %.17g, %d, %d},' % (kind, I, Tt, D, Iref, result[0], result[1]))
            else:
                print('{%d, %.17g, %.17g, %g, %.17g, %.17g},' % (kind, I, Tt, D, Iref, result))
    print('// TATL, limit 80 °C, rating %.17g A: start temperature (°C), period (s) -> result' % rating)
    tatls = [(45.0, 45.0), (45.0, 1500.0), (60.0, 900.0), (60.0, 60.0)]
    for T0, D in tatls:
        print('{%g, %g, %.17g},' % (T0, D, tatl(m601, T0, 80.0, D, rating, 490.0)))
    print('// the edge of the bracket: targets below the end temperature of the lowest trial current')
    T_zero = step_run(m601, 0.0, 50.0, 600.0, 0.01, 0.2, 30000, False)[1]
    print('// kind 1, TB 601, 600 s from 50 °C, reference 800 A: 0 A ends at %.17g °C' % T_zero)
    for off in (0.15, 0.25):
        print('//   target %.17g -> %r' % (T_zero - off, kind1(m601, 50.0, T_zero - off, 600.0, 800.0, 490.0, 0.01, True)))
    T_rating = f32(step_run(m601, rating, 60.0, 900.0, 0.01, 0.1, 400000, True)[1])
    print('// TATL from 60 °C for 900 s: the rating current ends at %.17g °C' % T_rating)
    for off in (0.15, 0.3):
        print('//   limit %.17g -> %r' % (f32(T_rating - off), tatl(m601, 60.0, T_rating - off, 900.0, rating, 490.0)))
    print('// currents whose net heating at 50 °C is P (W/m): the steady bands of kinds 1 and 2')
    for name, model in (('TB 601', m601), ('TB 207', m207)):
        for P in (0.005, 0.015, 0.025):
            print('// %s: P %g W/m at %.17g A' % (name, P, current_for_surplus(model, 50.0, P)))
    print('// heat capacity, J/(m K)')
    for tkw in (1, 2):
        for T in (80.0, -10.0):
            print('type 2 tkw %d at %g: %.17g' % (tkw, T, capacity(MASSES, 2, tkw, T)))
    print('type 1 at 70: %.17g' % capacity(MASSES207, 1, 1, 70.0))

    # each pinned value moves when a constant it rests on moves
    checks = [
        ('kind 2 step 0.1 -> 0.2', kind2(m601, 1200.0, 50.0, 600.0, 0.01, 0.2), runs601[0][5]),
        ('kind 2 step 0.1 -> 0.2', kind2(m601, 1500.0, 50.0, 150.0, 0.01, 0.2), runs601[1][5]),
        ('kind 1 acceptance 0.2 -> 0.1', kind1(m601, 50.0, 90.0, 1200.0, 600.0, 490.0, 0.01, True, accept=0.1),
         runs601[5][5]),
        ('kind 1 acceptance 0.2 -> 0.1 (cooling)',
         kind1(m601, 50.0, 48.0, 600.0, 800.0, 490.0, 0.01, True, accept=0.1), runs601[6][5]),
        ('kind 1 trial step 0.2 -> 0.1', kind1(m601, 50.0, 80.0, 900.0, 600.0, 490.0, 0.01, True, trial_step=0.1),
         runs601[4][5]),
        ('TB 207 kind 2 step 0.01 -> 0.02', kind2(m207, 900.0, 50.0, 180.0, 0.02, 0.02), runs207[0][5]),
        ('TB 207 kind 1 convergence 0.1 -> 0.2', kind1(m207, 50.0, 70.0, 300.0, 500.0, 265.0, 0.02, False, conv=0.2),
         runs207[2][5]),
        ('TB 207 kind 1 convergence 0.1 -> 0.2 (cooling)',
         kind1(m207, 50.0, 47.0, 600.0, 500.0, 265.0, 0.02, False, conv=0.2), runs207[3][5]),
        ('TATL step 0.1 -> 0.2', tatl(m601, 45.0, 80.0, 45.0, rating, 490.0, step=0.2),
         tatl(m601, 45.0, 80.0, 45.0, rating, 490.0)),
        ('TATL step 0.1 -> 0.2', tatl(m601, 45.0, 80.0, 1500.0, rating, 490.0, step=0.2),
         tatl(m601, 45.0, 80.0, 1500.0, rating, 490.0)),
        ('kind 1 bracket tolerance 0.1 -> 0.3',
         kind1(m601, 50.0, T_zero - 0.25, 600.0, 800.0, 490.0, 0.01, True, outside=0.3),
         kind1(m601, 50.0, T_zero - 0.25, 600.0, 800.0, 490.0, 0.01, True)),
        ('TATL bracket tolerance 0.2 -> 0.4', tatl(m601, 60.0, T_rating - 0.3, 900.0, rating, 490.0, accept=0.4),
         tatl(m601, 60.0, T_rating - 0.3, 900.0, rating, 490.0)),
    ]
    # The temperature curve of the diagram draws nothing while |P| at the start is
    # within its band of 0.02 W/m (both modules); 0.015 W/m lies inside, 0.025 outside.
    for name, model in (('TB 601', m601), ('TB 207', m207)):
        for P in (0.015, 0.025):
            I = current_for_surplus(model, 50.0, P)
            print('// curve %s at %.17g A: %s' % (name, I, 'flat, nothing drawn' if abs(model.P(I, 50.0)) <= 0.02
                                                  else 'drawn'))
    # The curve steps by 0.01 K with the band of 0.02 W/m; with a point interval shorter
    # than every step, each step is one segment and the last one ends at the temperature
    # of the last step begun within the period.
    for name, model, I in (('TB 601', m601, 1200.0), ('TB 207', m207, 900.0)):
        _, T, n = step_run(model, I, 50.0, 300.0, 0.02, 0.01, 10 ** 9, False)
        print('// curve %s, %g A for 300 s from 50 °C: %d segments, ending at %.17g °C' % (name, I, n, T))
    checks.append(('curve step 0.01 -> 0.02', step_run(m601, 1200.0, 50.0, 300.0, 0.02, 0.02, 10 ** 9, False)[1:],
                   step_run(m601, 1200.0, 50.0, 300.0, 0.02, 0.01, 10 ** 9, False)[1:]))
    for name, mutated, pinned in checks:
        print('// %s %s: %r instead of %r' % ('caught' if mutated != pinned else 'MISSED', name, mutated, pinned))


if __name__ == '__main__':
    main()
    highest_limit()
