#include "frame/change_of_state.h"

ChangeOfStateTable Zustand16;
double Zustand0_Temp = 0;
double Zustand0_Strom = 0;
