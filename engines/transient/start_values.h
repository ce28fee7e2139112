#pragma once
// Trial currents that bracket the current search of a change of state of kind 1 and
// of the transient Excel batch.

// I_it(2), I_it(3) in A from the table keyed by Mantelquerschnitt and the period t (s).
void TS_F03_I_start_values(double& t);
// I_it_Excel(2), I_it_Excel(3) as multiples of Excel_trans_Wert.
void TS_F03_I_start_values_Excel(double& t);
