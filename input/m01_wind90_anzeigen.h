#pragma once
// The perpendicular wind component and its display on the input window.

// Wind90 = |sin(Winkel_Wind_Leiter · π/180) · Windgeschwindigkeit| (m/s); Label95 shows
// the angle ("##0.0#" °), Label98 Wind90 ("#0.0##" m/s). No error trap of its own.
void M01_Wind90_anzeigen();
