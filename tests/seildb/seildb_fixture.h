#pragma once
// The shipped conductor list, and the boxes of the window filled as a user fills them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/seildb/core/seildb_liste.h"
#include "platform/vb/vb.h"

inline const std::string kListe = std::string(KYT_SOURCE_DIR) + "/app/seildb/seildb_leiter.tsv";

// The shipped list; a fault in it fails the test that asks.
inline std::vector<seildb::Leiter> Geliefert() {
    std::vector<seildb::Listenfehler> fehler;
    std::vector<seildb::Leiter> liste = seildb::Liste_lesen(kListe, fehler).leiter;
    for (const auto& f : fehler) ADD_FAILURE() << "line " << f.zeile << ": " << f.en;
    return liste;
}

inline const seildb::Leiter& Gelistet(const std::vector<seildb::Leiter>& liste, const std::string& bezeichnung2) {
    for (const seildb::Leiter& l : liste)
        if (l["Bezeichnung2"] == bezeichnung2) return l;
    throw std::runtime_error("not listed: " + bezeichnung2);
}

// The texts of the boxes when the conductor is shown (the user's decimal separator).
inline std::vector<std::string> Boxen(const seildb::Leiter& l) {
    std::vector<std::string> texte;
    for (std::size_t i = 0; i < l.werte.size(); ++i) texte.push_back(seildb::Anzeige(static_cast<int>(i), l.werte[i]));
    return texte;
}

// A decimal comma, as a German desktop has it.
class SeildbTest : public ::testing::Test {
protected:
    void SetUp() override { vb::SetDecimalSeparatorForTest(','); }
    void TearDown() override { vb::SetDecimalSeparatorForTest(0); }
};
