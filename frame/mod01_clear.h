#pragma once
// Each group of the global state back to 0, the empty text and empty arrays, as the
// process starts. Used by MOD01_Startwerte_setzen.
void MOD01_Programmzustand_loeschen();
void MOD01_Eingabezustand_loeschen();
void MOD01_Bereiche_Druck_Batch_loeschen();
void MOD01_Datenbankobjekte_loeschen();
