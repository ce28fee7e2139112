// The table button of the result tab: the result tables make their own range checks
// and fill the grid; without a calculated quantity nothing happens.
#include "input/form1.h"
#include "results/m06_tabelle.h"

void Form1::Command5_Click() { S10_tab_Tabelle_erstellen(); }
