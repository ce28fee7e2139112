#pragma once
// Reading the conductor exchange record (EinseilSatz) that the conductor-database
// program leaves in the file named by Einseil1_dat. Shared by the conductor import of
// the input window and the take-over of the short-circuit window. The file is only read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/einseil_satz.h"

// What reading a record found, for a caller that tells the user more than "not read".
struct EinseilBefund {
    enum Art {
        Gelesen,              // a complete record
        Nicht_lesbar,         // missing, a folder or other non-regular file, or unreadable
        Belegt,               // another program saving it held it without progress past the wait
        Zu_kurz,              // shorter than one record
        Text_ueber_Satzende,  // a variable text's length runs past the record: a damaged record
    };
    Art art = Nicht_lesbar;
    int text = 0;  // Text_ueber_Satzende: the variable text (1 to 10) that does not fit
    // Number fields holding NaN or an infinity: such a value counts as missing and reads as 0;
    // only the conductor type keeps it, so that the import refuses it as no known type.
    std::vector<std::string> fehlende_Zahlen;
};

// Decodes one record from its 714 bytes (little-endian numbers, fixed single-byte texts,
// ten variable texts from byte 674). A variable text that does not fit in the record
// leaves it and the later texts empty and sets befund->art to Text_ueber_Satzende;
// otherwise befund->art is Gelesen.
EinseilSatz EinseilSatz_dekodieren(const unsigned char* bytes, EinseilBefund* befund = nullptr);

// Reads record 1, the first 714 bytes, of the file. False when the file is missing, not
// a regular file, unreadable, being saved by another program that does not finish, shorter
// than one record or damaged (a variable text running past the record); satz is then left as
// it was. befund, when given, tells which.
bool EinseilSatz_lesen(const std::string& pfad, EinseilSatz& satz, EinseilBefund* befund = nullptr);

// The message of a record another program is saving (Belegt) in the language (1 German, else
// English): the file, why it cannot be read, that no conductor data were taken over; its title
// in titel.
std::string EinseilSatz_belegt_Meldung(const std::string& pfad, int16_t sprache, std::string& titel);

// Tells the user that another program is saving Einseil1_dat (in LangId, a critical message).
void Einseil1_belegt_melden();

// Reads record 1 of Einseil1_dat into Einseil1, setting Einseil1_Satzlaenge (714),
// Einseil1_Dateinummer and Einseil1_Satznummer (1) as the file access does. False (and
// Einseil1 unchanged) when EinseilSatz_lesen refuses the file.
bool Einseil1_einlesen(EinseilBefund* befund = nullptr);

// A fixed text of the record (Windows-1252 bytes) as UTF-8 with all its characters,
// trailing blanks included; a NUL byte reads as a blank.
std::string EinseilSatz_Text(const char* zeichen, std::size_t anzahl);
template <std::size_t N>
std::string EinseilSatz_Text(const std::array<char, N>& feld) {
    return EinseilSatz_Text(feld.data(), N);
}
