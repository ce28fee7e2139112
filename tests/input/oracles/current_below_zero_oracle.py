#!/usr/bin/env python3
"""Independent currents of the Webs and Kirn methods, written from the methods' formulas:
at 40 °C for the below-zero table in tests/input/calc_current_below_zero_test.cpp, and at
500 °C, the highest temperature their searches try, for the table without a temperature
in tests/input/calc_temperature_not_found_test.cpp; and the temperatures their searches
find on a cold day, for tests/input/calc_temperature_below_zero_test.cpp.

The case: the demo conductor Al/St 240/40 (21.9 mm, 0.1188 Ω/km, 4.03e-3 1/K, ρ 28.264
nΩ·m), a line running east (its angle to the sun's south 90° − 180° = −90°) at 100 m,
50° N 10° E (standard-time meridian 15°), 21 June 12:30 summer time, air 35 °C, ground
30 °C, ground albedo 0.1, clouds 0.5, 900 W/m², ε = 0.5, 50 Hz, a level span of 300 m,
wind from the north (across the line).

A current below zero means that the sun alone heats the conductor above 40 °C: no
current holds it. A current above the one at 500 °C needs a hotter conductor than the
searches try: they find no temperature.

The cold day: the same line on 15 January 12:30 (no summer time), air and ground −20 °C,
100 W/m². A small current holds the conductor below 0 °C, a temperature like any other.
The searches (three-point halving over −50 / 225 / 500 °C) are run as the methods
describe them; each temperature is also checked against the exact root of the current.
Run:  python3 tests/input/oracles/current_below_zero_oracle.py
"""
import math

PI = 3.141592654
K = 273.15
Ta, Tc, Tg = 35.0, 40.0, 30.0
D_mm, eps, G, H, f, g = 21.9, 0.5, 900.0, 100.0, 50.0, 9.80665
R20 = 0.11879999935626984  # Ω/km, as a single
alpha = 4.0300002098083496e-3  # 1/K, as a single
rho_nOhm = 28.263999938964844
tag, monat, stunde, minute = 21, 6, 12, 30
breite, laenge, zone = 50.0, 10.0, 15.0
albedo, wolken = 0.1, 0.5


def rad(d):
    return d * PI / 180


def day():
    return [0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334][monat - 1] + tag


def clock():
    """The clock time, hours of standard time: one hour back in days 85 to 265 (summer time)."""
    t = stunde + minute / 60
    return t - 1 if 84 < day() < 266 else t


def sun(t):
    """Altitude and azimuth of the sun (rad) at the clock time t, hours of standard time."""
    N = day()
    ts = t + (zone - laenge) * 4 / 60
    omega = rad((ts - 12) * 15)
    delta = rad(23.45 * math.sin(rad(360.0 / 365 * (284 + N))))
    phi = rad(breite)
    h = max(0.0, math.asin(math.sin(phi) * math.sin(delta) + math.cos(phi) * math.cos(delta) * math.cos(omega)))
    Zs = math.asin(max(-0.99999, min(0.99999, math.cos(delta) * math.sin(omega) / math.cos(h))))
    return h, Zs


def webs(v, Tc=Tc):
    D = D_mm / 1000
    h, _ = sun(clock())
    K_H = 1 + 1.26667e-4 * H - 2e-8 * H * H + 1.4815e-12 * H ** 3
    eta = math.acos(math.cos(h) * math.cos(PI - abs(rad(-90.0)))) if h != 0 else 0.0
    PS = D * eps * K_H * G * math.sin(eta)
    PR = PI * D * eps * 5.7 * (0.75 * (((Tc + K) / 100) ** 4 - ((Ta + K) / 100) ** 4) +
                               0.25 * (((Tc + K) / 100) ** 4 - (217.0 / 100) ** 4))
    p0, rho0 = 101325.0, 1.2929
    p = p0 * 2.7182818 ** (-rho0 * g * H / p0)
    Tf = (Tc + Ta) / 2
    eta_v = (1.75e-6 + 4.7e-9 * Tf if Tf < 0 else  # air below freezing
             1e-6 * (1.75 + 5.13375e-3 * Tf - 4.081667e-6 * Tf ** 2 - 1.2558e-8 * Tf ** 3))
    lam = 1e-2 * (2.0864 + 0.00636363 * Tf)
    rho = 273.15 * p / ((Tf + K) * p0) * rho0
    Re = max(v, 0.2) * D * rho / (g * eta_v)  # the wind across, at least 0.2 m/s
    Nu = 0.32 + 0.43 * Re ** 0.52 if Re <= 950 else (0.0007139 * Re + 14.843235 if Re < 1050 else 0.24 * Re ** 0.6)
    PC = 1.163 * PI * lam * (Tc - Ta) * Nu
    x = (0.5 * D_mm / 2) * math.sqrt(PI * f * (1000 / rho_nOhm) * 1.25664e-6)
    k = 1 + x ** 4 / 3 if x <= 1 else 0.25 + x + 3 / (64 * x)
    R = (1 + alpha * ((Tc + K) - 293.15)) * R20 * k
    I2 = (PR + PC - PS) / R * 1000
    return math.copysign(math.sqrt(abs(I2)), I2)


def kirn(v, Tc=Tc):
    D = D_mm / 1000
    sigma = 5.67e-8
    h, Zs = sun(clock())
    h_grad = h * 180 / PI
    m = 40.0 if h_grad <= 1.5 else 1 / math.sin(h)
    TL = min(5.0, 4.8 - 1.25 * math.cos(rad(30.0 * (monat - 1))) + 0.2 * math.sin(rad(60.0 * (monat - 1))) +
             0.3 * math.cos(rad(15.0 * (monat - 2))))
    a = 0.9 + 0.007 * m ** 0.8
    b = -0.477 - 0.01 * TL + 1.55 * a
    tau = ((b + 0.0001) / (a + 0.0001) ** TL) ** m
    Zc = rad(-90.0)  # level span: no inclination
    theta = math.acos(math.cos(Zc) * math.cos(h) * math.cos(Zs) + math.sin(Zc) * math.cos(h) * math.sin(Zs))
    theta = PI - theta if theta > PI / 2 else theta
    G1 = G + 0.1
    c_sky = 2 * wolken / (1 + tau) * (2 * math.sin(theta) / PI - 1)
    c_ground = 1.35 * sigma * (Tg + K) ** 4 / G1
    c_low = 60 / G1 if h <= 1.5 else 0.0  # h in radians, as the method has it
    PS = (1 + albedo + c_low + c_ground + c_sky) * G1 * eps * D * PI / 2
    psi = 90.0
    A = 11000 / ((1 - 0.4 * abs(math.cos(rad(psi))) ** 2.8) * math.exp(0.0242 * v * (psi - 90) / (115.7 - psi)))
    e = (eps - 0.3) / (0.9 - eps)
    B = 4.5 - 0.1 * e / (1.3 + e)
    TcK, TaK = Tc + K, Ta + K
    S, dT = TcK + TaK, TcK - TaK
    S0 = S - 264.61
    u_n = 146 * (D ** 3 * abs(dT) / (S0 * S0 * TaK)) ** 0.25  # a conductor below the air as well
    u = math.sqrt(u_n ** 2 + v ** 2)
    C = 4500 * (u * D * B) ** 0.75
    E = S0 ** (0.6175 - 0.00035 * dT)
    PC = dT * (S + 124.78) * (C / E + 1) / A
    PR = sigma * D * PI * TcK ** 4 * eps
    R = (1 + alpha * (TcK - 293)) * R20 * 0.001
    I2 = (PC + PR - PS) / R
    return math.copysign(math.sqrt(abs(I2)), I2)


def search(I, current):
    """The temperature the three-point halving of Webs and Kirn finds for the current I of one
    sub-conductor; current(T) is the method's current at T. 9999 when it finds none."""
    T_low, T_mid, T_high = -50.0, 225.0, 500.0
    n, strom, T = 0, 9999.0, T_mid  # no result of an earlier run
    for tol, L in ((0.1, 100), (1, 200), (10, 400)):
        while abs(I - strom) > tol and n < L:
            I_low, I_high, I_mid = current(T_low), current(T_high), current(T_mid)
            T, strom = T_mid, I_mid
            if abs(I - I_low) <= tol:
                T, strom = T_low, I_low
            elif abs(I - I_high) <= tol:
                T, strom = T_high, I_high
            elif abs(I - I_mid) <= tol:
                T, strom = T_mid, I_mid
            elif I_low < I < I_mid:
                T_high, T_mid = T_mid, T_low + (T_mid - T_low) / 2
                T = T_mid
            elif I_mid < I < I_high:
                T_low, T_mid = T_mid, T_mid + (T_high - T_mid) / 2
                T = T_mid
            else:
                n = L
                continue
            n += 1
        if n < L:
            break
    return 9999.0 if n >= 400 else T


def root(I, current):
    """The temperature at which current(T) is exactly I, by plain bisection."""
    a, b = -50.0, 500.0
    for _ in range(100):
        m = (a + b) / 2
        a, b = (m, b) if current(m) < I else (a, m)
    return a


def cold_day():
    global Ta, Tg, G, tag, monat
    Ta, Tg, G, tag, monat = -20.0, -20.0, 100.0, 15, 1


if __name__ == '__main__':
    print('// 40 °C: wind (m/s) -> Webs, Kirn current of one sub-conductor (A)')
    for v in (0.2, 0.6, 1.0, 2.0, 4.0, 8.0):
        print('{%g, %.4f, %.4f},' % (v, webs(v), kirn(v)))
    print('// 500 °C: wind (m/s) -> Webs, Kirn current of one sub-conductor (A)')
    for v in (1.0, 1.2, 3.0):
        print('{%g, %.1f, %.1f},' % (v, webs(v, 500.0), kirn(v, 500.0)))
    cold_day()
    print('// cold day: current of one sub-conductor (A) -> Webs, Kirn temperature (°C) at 0.6, 1, 2 m/s')
    for I in range(100, 601, 50):
        cells = []
        for v in (0.6, 1.0, 2.0):
            for method in (webs, kirn):
                T = search(I, lambda Tc: method(v, Tc))
                assert abs(T - root(I, lambda Tc: method(v, Tc))) < 0.01  # within the search's 0.1 A
                cells.append('%.3f' % T)
        print('{%d, {%s}},' % (I, ', '.join(cells)))
