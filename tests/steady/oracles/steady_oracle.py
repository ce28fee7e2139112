#!/usr/bin/env python3
"""Independent values for the steady engines at the edges of their bands, written from
the formulas of Cigre TB 601, Cigre TB 207 and the Webs method (the heat balances are
those of ../../transient/oracles/transient_oracle.py).

Run:  python3 tests/steady/oracles/steady_oracle.py
It prints the rows of the tables in tests/steady/pinned_bands_test.cpp, the convection at
exactly 1.0 m/s in tests/steady/cigre601_terms_test.cpp and the TB 601 bundle current of
the result tab in tests/input/calc_steady_test.cpp.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'transient', 'oracles'))
from transient_oracle import PC601, PI, PJ601, f32, surplus207, surplus601  # noqa: E402


def air601(Ta, Ts, H):
    Tf = (Ta + Ts) / 2.0
    lam = 2.368e-2 + 7.23e-5 * Tf - 2.763e-8 * Tf * Tf
    mu = (17.239 + 4.635e-2 * Tf - 2.03e-5 * Tf * Tf) * 1e-6
    rho = (1.293 - 1.525e-4 * H + 6.379e-9 * H * H) / (1.0 + 0.00367 * Tf)
    nu = mu / rho
    return Tf, lam, nu, 1005.0 * mu / lam


def convection_edges():
    """PC of TB 601 just below and above each band edge of Re and of Gr·Pr."""
    Ta, Ts, H, g = 20.0, 60.0, 0.0, 9.80665
    Tf, lam, nu, Pr = air601(Ta, Ts, H)
    print('// TB 601 convection: V (m/s), D (m), d (m), shape -> PC (W/m); Ta 20, Ts 60, H 0, angle 90')
    for shape, D, d, edge in ((2, 0.03, 0.0025, 5000.0), (2, 0.03, 0.0025, 50000.0), (1, 0.03, 0.0025, 2650.0)):
        for side in (1 - 1e-6, 1 + 1e-6):
            V = edge * side * nu / D
            c = dict(Ta=Ta, V=V, delta=90.0, H=H, g=g, D=D, d=d, type=1, shape=shape)
            print('{%.17g, %.17g, %.17g, %d, %.17g},  // Re %.7g' % (V, D, d, shape, PC601(c, Ts), V * D / nu))
    X1 = 1.0 ** 3 * (Ts - Ta) * g / ((Tf + 273.15) * (nu * nu)) * Pr  # Gr·Pr for D = 1 m
    for edge in (100.0, 1.0e4, 1.0e7):
        for side in (1 - 1e-6, 1 + 1e-6):
            D = (edge * side / X1) ** (1.0 / 3.0)
            c = dict(Ta=Ta, V=0.0, delta=90.0, H=H, g=g, D=D, d=0.0025, type=1, shape=1)
            X = D ** 3 * (Ts - Ta) * g / ((Tf + 273.15) * (nu * nu)) * Pr
            print('{%.17g, %.17g, %.17g, %d, %.17g},  // Gr·Pr %.7g' % (0.0, D, 0.0025, 1, PC601(c, Ts), X))


def webs_current(Ta, Tc, D, eps, PS, R20, alpha, k, v, g, H):
    """Current (A) that holds Tc by Webs, forced convection."""
    K = 273.15
    R = (1 + alpha * ((Tc + K) - 293.15)) * R20 * k
    PR = PI * D * eps * 5.7 * (0.75 * (((Tc + K) / 100) ** 4 - ((Ta + K) / 100) ** 4) +
                               0.25 * (((Tc + K) / 100) ** 4 - (217.0 / 100) ** 4))
    p0, rho0 = 1013.25 * 100, 1.2929
    p = p0 * 2.7182818 ** (-rho0 * g * H / p0)
    Tf = (Tc + Ta) / 2
    if Tf < 0:
        eta = 1.75e-6 + 4.7e-9 * Tf
    else:
        eta = 1e-6 * (1.75 + 5.13375e-3 * Tf - 4.081667e-6 * Tf * Tf - 1.2558e-8 * Tf * Tf * Tf)
    lam = 1e-2 * (2.0864 + 0.00636363 * Tf)
    rho = 273.15 * p / ((Tf + K) * p0) * rho0
    Re = v * D * rho / (g * eta)
    Nu = 0.32 + 0.43 * Re ** 0.52 if Re <= 950 else (0.0007139 * Re + 14.843235 if Re < 1050 else 0.24 * Re ** 0.6)
    PC = 1.163 * PI * lam * ((Tc + K) - (Ta + K)) * Nu
    I2 = (PR + PC - PS) / R * 1000
    return math.sqrt(I2) if I2 > 0 else -math.sqrt(abs(I2))


def webs_cold_film():
    print('// Webs: Ta, Tc (°C) -> I (A); D 21.9 mm, ε 0.5, PS 5 W/m, R20 0.1188 Ω/km, α 0.004, k 1.02, v 0.6, H 300')
    for Ta, Tc in ((-20.0, 10.0), (-20.0, 19.0), (-20.0, 21.0), (0.0, 40.0)):
        I = webs_current(Ta, Tc, 0.0219, 0.5, 5.0, 0.1188, 0.004, 1.02, 0.6, 9.80665, 300.0)
        print('{%g, %g, %.17g},  // film %g' % (Ta, Tc, I, (Ta + Tc) / 2))


def webs_natural_current(Ta, Tc, D, eps, R20, alpha, k, g, H):
    """Current (A) that holds Tc by Webs in calm air (no sun)."""
    K = 273.15
    R = (1 + alpha * ((Tc + K) - 293.15)) * R20 * k
    PR = PI * D * eps * 5.7 * (0.75 * (((Tc + K) / 100) ** 4 - ((Ta + K) / 100) ** 4) +
                               0.25 * (((Tc + K) / 100) ** 4 - (217.0 / 100) ** 4))
    p0, rho0 = 1013.25 * 100, 1.2929
    p = p0 * 2.7182818 ** (-rho0 * g * H / p0)
    dT = (Tc + K) - (Ta + K)
    rho = 273.15 * p / ((Tc + K) * p0) * rho0
    beta = 1e-3 * (3.67 - 1.282e-2 * Tc + 2.5e-5 * Tc * Tc + 4.1677e-8 * Tc * Tc * Tc)
    eta = 1e-6 * (1.75 + 5.13375e-3 * Tc - 4.081667e-6 * Tc * Tc - 1.2558e-8 * Tc * Tc * Tc)
    Gr = rho * rho * D * D * D * beta * dT / (eta * eta * g)
    Nu = 0.436 if Gr < 1 else (0.55 * Gr ** 0.217 + 0.436 if Gr < 10000 else 0.55 * Gr ** 0.228)
    lam = 1e-2 * (2.0864 + 0.00636363 * Tc)
    PC = 1.163 * PI * lam * dT * Nu
    I2 = (PR + PC) / R * 1000
    return (math.sqrt(I2) if I2 > 0 else -math.sqrt(abs(I2))), Gr


def webs_search_phases():
    """In calm air the Nusselt number of Webs steps from 0.436 to 0.986 where Gr reaches
    1, just above the ambient temperature: the current steps up there. For a current in
    that step the search finds nothing within 0.1 A in its first 100 steps; a step below
    1 A is taken in the second phase, one below 10 A in the third, a larger one never."""
    Ta, D, eps, alpha, k, g, H = 35.0, 0.001, 0.5, f32(4.03) / 1000.0, 1.0, 9.80665, 300.0
    step = bisect(lambda T: webs_natural_current(Ta, T, D, eps, 1.0, alpha, k, g, H)[1] >= 1.0, Ta, Ta + 50.0)[1]
    print('// Webs search in calm air, D 1 mm: DCR_20 (Ω/km), I (A) -> T (°C), steps; the step at %.17g °C' % step)
    for R20, I in ((100.0, 2.877), (10.0, 9.1), (0.1, 91.0)):
        current = lambda T: webs_natural_current(Ta, T, D, eps, R20, alpha, k, g, H)[0]
        T, n = webs_search(I, current)
        print('{%g, %.17g, %.17g, %d},' % (R20, I, T, n))


def webs_search(I, current):
    """The three-phase halving of the Webs temperature search: (temperature, steps)."""
    T_low, T_mid, T_high = -50.0, 225.0, 500.0
    Strom, n, T = 9999.0, 0, T_mid
    if abs(I - Strom) <= 0.1:
        Strom = I + 5
    for tol, L in ((0.1, 100), (1.0, 200), (10.0, 400)):
        while abs(I - Strom) > tol and n < L:
            I_low, I_high, I_mid = current(T_low), current(T_high), current(T_mid)
            T, Strom = T_mid, I_mid
            if abs(I - I_low) <= tol:
                T, Strom = T_low, I_low
            elif abs(I - I_high) <= tol:
                T, Strom = T_high, I_high
            elif abs(I - I_mid) <= tol:
                T, Strom = T_mid, I_mid
            elif I_low < I < I_mid:
                T_high = T_mid
                T_mid = T_low + (T_mid - T_low) / 2
                T = T_mid
            elif I_mid < I < I_high:
                T_low = T_mid
                T_mid = T_mid + (T_high - T_mid) / 2
                T = T_mid
            n += 1
        if n < L:
            break
    return (9999.0 if n >= 400 else T), n


def bisect(f, lo, hi, n=200):
    """The point where the predicate f turns from False (at lo) to True (at hi)."""
    for _ in range(n):
        mid = (lo + hi) / 2.0
        if f(mid):
            hi = mid
        else:
            lo = mid
    return lo, hi


# A homogeneous stranded conductor at direct current in a wind of 1.41 m/s across: its
# Reynolds number falls through 2650 as the surface warms, where the convective term
# steps up (0.641 Re^0.471 above 0.178 Re^0.633). A temperature search for a current
# whose balance jumps over zero there ends at that temperature after 50 passes; it is
# accepted when the step balance lies within 0.1 W/m.
TB601_EDGE = dict(Ta=20.0, V=1.41, delta=90.0, H=0.0, G=0.0, g=9.80665, eps=0.5, alpha_s=0.5, f=0.0,
                  type=1, shape=1, layers=3, A=600.0, D=30.0 / 1000.0, Dc=0.0, d=2.5 / 1000.0,
                  R20=0.05 / 1000.0, rho20=28.264e-9, alpha=f32(4.03) / 1000.0, beta=0.0,
                  KPT=0.0, lam_below=1000.0, lam_above=1000.0)


def tb601_search_band():
    c = TB601_EDGE
    _, lam, nu0, _ = air601(c['Ta'], c['Ta'], c['H'])

    def Re(Ts):
        _, _, nu, _ = air601(c['Ta'], Ts, c['H'])
        return c['V'] * c['D'] / nu

    def surface(I, T):  # as the balance's radial step finds it
        return T - PJ601(c, I, T) / (12.566370616 * c['lam_below']) / 2.0

    def edge(I):  # mean temperature where Re of the surface falls below 2650
        return bisect(lambda T: Re(surface(I, T)) < 2650.0, c['Ta'], 500.0)

    def step_balance(I):  # surplus just above the edge (negative) and just below (positive)
        lo, hi = edge(I)
        return surplus601(c, I, hi), surplus601(c, I, lo)

    print('// TB 601 temperature search, Re 2650 edge: I (A) -> outcome, T (°C), balance above, below (W/m)')
    for b in (0.05, 0.09, 0.11, 0.15):
        I = bisect(lambda I: -step_balance(I)[0] < b, 500.0, 3000.0)[0]
        above, below = step_balance(I)
        T = edge(I)[1]
        print('{%.17g, %.17g, %.17g, %.17g},' % (I, T, above, below))


# The current search on a conductor of low radial conductivity: the surface cools as
# the current grows, its Reynolds number rises through 2650 and the convective term steps
# down. At the temperature where the balance jumps over zero there, the search ends with
# three points less than 1 A apart after 50 passes and takes the middle one.
def tb601_current_band():
    c = dict(TB601_EDGE, lam_below=0.5, lam_above=0.5)

    def Re(Ts):
        _, _, nu, _ = air601(c['Ta'], Ts, c['H'])
        return c['V'] * c['D'] / nu

    def surface(I, T):  # as the balance's radial step finds it
        return T - PJ601(c, I, T) / (12.566370616 * c['lam_below']) / 2.0

    def edge(T):  # the current where Re of the surface rises through 2650
        return bisect(lambda I: not Re(surface(I, T)) < 2650.0, 0.0, 5000.0)

    def below(T):
        return surplus601(c, edge(T)[0], T)

    T = bisect(lambda T: below(T) > -0.09, 40.0, 80.0)[1]
    lo, hi = edge(T)
    print('// TB 601 current search, Re 2650 edge: T (°C) -> I (A), balance below, above (W/m)')
    print('{%.17g, %.17g, %.17g, %.17g},' % (T, hi, surplus601(c, lo, T), surplus601(c, hi, T)))


# TB 207: the same edge of a homogeneous stranded conductor of 30 mm; the temperature
# search accepts a step balance within 0.5 W/m after 50 passes.
TB207_EDGE = dict(Ta=20.0, V=1.71, delta=90.0, H=0.0, G=0.0, g=9.80665, eps=0.5, alpha_s=0.5,
                  type=1, A=600.0, D=30.0 / 1000.0, d=2.5 / 1000.0, R20=0.05 / 1000.0, alpha=f32(4.03) / 1000.0)


def tb207_current_band():
    """A steel-cored conductor of two layers and 170 mm²: its equivalent current steps up
    where the current density passes 2.486 A/mm² (the P band of k gives way to the Q
    band). At the temperature where the balance jumps over zero there, the current
    search ends with three points less than 1 A apart after 50 passes."""
    c = dict(REF207_2)
    P = lambda j: 25.62 + j * (-133.9 + j * (288.6 + j * (-334.5 + j * (226.5 + j * (-89.73 + j * (19.31 + j * -1.744))))))
    Q = lambda j: 2.978 + j * (-22.02 + j * (24.87 + j * (-11.64 + j * (2.973 + j * (-0.4135 + j * 0.02445)))))

    def x_squared(I, band):  # the root x of x / sqrt(k(x)) = I, squared
        k = (lambda x: 1 + 0.02 * P(x / c['A'])) if band == 'P' else (lambda x: 1 + 0.02 * Q(x / c['A']))
        lo, hi = bisect(lambda x: x / math.sqrt(k(x)) >= I, 0.9 * I, 1.2 * I)
        return hi * hi

    def surplus(I, T, band):  # the type-1 balance with the equivalent current of the band
        R = c['R20'] * (1 + c['alpha'] * (T - 20))
        return surplus207(c, I, T) - 1.0123 * (I * I) * R + x_squared(I, band) * R

    I_e = 2.486 * c['A']
    T = bisect(lambda T: surplus(I_e, T, 'P') < -0.18, 40.0, 150.0)[1]
    print('// TB 207 current search, J 2.486 A/mm² edge at %.17g A: T (°C) -> balance below, above (W/m)' % I_e)
    print('{%.17g, %.17g, %.17g},' % (T, surplus(I_e, T, 'P'), surplus(I_e, T, 'Q')))


REF207_2 = dict(Ta=35.0, V=0.6, delta=90.0, H=300.0, G=900.0, g=9.80665, eps=0.5, alpha_s=0.5,
                type=2, A=170.0, D=17.0 / 1000.0, d=3.0 / 1000.0, R20=0.3 / 1000.0, alpha=f32(4.03) / 1000.0)


def tb207_search_band():
    c = TB207_EDGE

    def Re(T):
        Tf = 0.5 * (T + c['Ta'])
        return math.exp(-1.16e-4 * c['H']) * c['V'] * c['D'] / (1.32e-5 + 9.5e-8 * Tf)

    lo, hi = bisect(lambda T: Re(T) <= 2650.0, -100.0, 500.0)
    print('// TB 207 temperature search, Re 2650 edge at %.17g °C: I (A) -> balance above, below (W/m)' % hi)
    for b in (0.4, 0.6):
        I = bisect(lambda I: -surplus207(c, I, hi) < b, 0.0, 5000.0)[0]
        print('{%.17g, %.17g, %.17g, %.17g},' % (I, hi, surplus207(c, I, hi), surplus207(c, I, lo)))


def tb601_natural_at_one_metre_per_second():
    """Wind of exactly 1.0 m/s along a hot stranded conductor: the natural term is still
    computed and is the larger one."""
    c = dict(Ta=35.0, V=1.0, delta=0.0, H=0.0, g=9.80665, D=0.0306, d=0.0034, type=2, shape=1)
    print('// TB 601 convection at 1.0 m/s along the conductor, Ts 150 °C: PC (W/m)')
    print('%.17g' % PC601(c, 150.0))


def tb601_result_tab_bundle():
    """The demo conductor Al/St 240/40 of the input-window tests at 80 °C: 35 °C air, 0.6 m/s at
    60° to the line, 100 m, 900 W/m², 50 Hz, resistance by the formula, its GMR of 8.86 mm, the
    radial conductivity 1.5 W/(m·K) below the knee point of 90 °C; current of the 2-bundle."""
    c = dict(Ta=35.0, V=0.6, delta=60.0, H=100.0, G=900.0, g=9.80665, eps=0.5, alpha_s=0.5, f=50.0,
             type=2, shape=1, layers=2, A=f32(243.05), D=f32(21.9) / 1000.0, Dc=f32(8.04) / 1000.0,
             d=f32(3.45) / 1000.0, GMR=f32(f32(8.86) / 1000.0), R20=f32(0.1188) / 1000.0,
             rho20=f32(28.264) * 1e-9, alpha=f32(4.03) / 1000.0, beta=f32(8.0) * 1e-7,
             KPT=f32(90.0), lam_below=f32(1.5), lam_above=f32(2.0))
    I = bisect(lambda I: surplus601(c, I, 80.0) > 0.0, 0.0, 2000.0)[0]
    print('// TB 601 result tab, 80 °C, 2 sub-conductors: I per sub-conductor %.6f A, bundle "%.0f" A' % (I, 2 * I))


if __name__ == '__main__':
    tb601_natural_at_one_metre_per_second()
    tb601_result_tab_bundle()
    convection_edges()
    webs_cold_film()
    tb601_search_band()
    tb601_current_band()
    tb207_search_band()
    tb207_current_band()
    webs_search_phases()
