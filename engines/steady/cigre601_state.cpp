// Module state of the Cigre TB 601 steady module.
#include "engines/steady/cigre601_input.h"
#include "engines/steady/cigre601_search_cache.h"

std::string ST_CigreTB601_Fehlertext;
Tb601SteadyInput ST_CigreTB601_Eingabe;
HeatBalance ST_CigreTB601_Bilanz;
double Tsurface = 0.0;
double Tcore = 0.0;
Tb601ResistancePair ST_CigreTB601_Widerstandspaare[6];
double ST_CigreTB601_Skineffektfaktor = 0.0;
double ST_CigreTB601_Skineffektfaktor_Anzeige = 0.0;
double ST_CigreTB601_Magnetfaktor = 0.0;
double ST_CigreTB601_Skineffektfaktor_Kiessling = 0.0;

namespace tb601 {
SearchCache g_search;
}
