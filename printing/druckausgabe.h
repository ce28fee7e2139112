#pragma once
// Print requests: the dispatcher M_Druckausgabe, the printout routines it chooses by
// Druckart, and the steady print command of the input window.
//
// A request sets Druckart, then either shows frm_print_preview modally (preview on)
// or calls M_Druckausgabe (preview off). The preview draws the same routines into its
// pictures with Druckziel = 2; the dispatcher prints with Druckziel = 1.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw/surface.h"

// A printout routine of kinds 2 to 5: the output object and the target code
// (3 from the dispatcher, 2 from the preview; only the transient diagram reads it).
using Druckroutine = std::function<void(draw::Surface& ausgabe, int16_t& zielcode)>;

// The printouts of the steady diagram (2), the transient diagram (3), the transient
// table (4) and the short-circuit report (5) register here when they exist; a kind
// without a routine prints nothing.
void Druckroutine_anmelden(int16_t druckart, Druckroutine routine);
const Druckroutine* Druckroutine_fuer(int16_t druckart);

// The overhead-conductor printout's first routine, registered by its family; without
// it a steady request for overhead methods prints nothing.
void Freileitungsausdruck_anmelden(std::function<void(draw::Surface&)> routine);
const std::function<void(draw::Surface&)>& Freileitungsausdruck();

// Whether a steady request (Druckart 1) prints the overhead-conductor printout: one of
// Cigre TB 601, Cigre TB 207, Webs or Kirn is chosen.
bool Freileitungsmethode_gewaehlt();

// Prints the printout of Druckart on the printer and ends the print job; sets the
// mouse pointer to the arrow. A printer failure is reported through the central error
// protocol and the program goes on. Jobs the printer wrote to files are named to the
// user in one message.
void M_Druckausgabe();

// Tells the user, in the interface language, the files a printout was written to when
// no printer took it (one message for all its pages).
void Druckdateien_melden(const std::vector<std::string>& dateien);

// ---- the busbar printout ----
// Page 1: frame, header, project block, site, ambient and load data, then the second
// routine on the object chosen by Druckziel.
void S01_print_tab_stat_TBB_1(draw::Surface& ausgabe);
// Page 1 continued: conductor and material data, result, footer, page count, table pages.
void S01_print_tab_stat_TBB_2(draw::Surface& ausgabe);
// The parameter-variation table pages.
void S01_print_tab_stat_TBB_3(draw::Surface& ausgabe);

// The steady print command of the input window (its print button Befehl6): saves the
// values the printouts recompute, sets Druckart = 1 and Waermebilanz_anzeigen = False,
// shows the preview (Druckvorschau 1) or prints (2), and puts the values back on every
// way out.
void Ausdruck_stationaer();
