#pragma once
// The texts of a printed page that cross another text or a rule. A text's box is its
// width by its line height in the installed measurer's fonts; a rule is a horizontal or
// vertical line or a side of a box (slanted lines, the curves of a diagram, are left
// out). Boxes that only touch do not cross; nor do two lines of text one above the other
// whose boxes share no more than a tenth of the lower one's height, since the foot of a
// line's box holds only descenders and its head only accents.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw/recording_surface.h"

namespace druck_test {

struct Textkasten {
    double links, rechts, oben, unten;
    const draw::Op* op;
};

inline Textkasten Kasten_von(const draw::Op& op) {
    return {op.x1, op.x1 + draw::Measurer().Width(op.font, op.text), op.y1,
            op.y1 + draw::Measurer().LineHeight(op.font), &op};
}

inline std::string Beschreibung(const Textkasten& t) {
    return "\"" + t.op->text + "\" (" + std::to_string(t.links) + ".." + std::to_string(t.rechts) + " x " +
           std::to_string(t.oben) + ".." + std::to_string(t.unten) + ", " + std::to_string(t.op->font.size) + " pt)";
}

// Every crossing of a text chosen by `pruefen` (all texts when empty), one line each.
inline std::vector<std::string> Ueberschneidungen(const draw::Page& p,
                                                  const std::function<bool(const draw::Op&)>& pruefen = {}) {
    constexpr double eps = 0.5;  // twips: rounding of the positions
    struct Regel {
        double x1, y1, x2, y2;
    };
    std::vector<Textkasten> texte;
    std::vector<Regel> regeln;
    for (const draw::Op& op : p.ops) {
        if (op.type == draw::Op::Type::Text && !op.text.empty()) {
            texte.push_back(Kasten_von(op));
        } else if (op.type == draw::Op::Type::Line && (op.x1 == op.x2 || op.y1 == op.y2)) {
            regeln.push_back({std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2),
                              std::max(op.y1, op.y2)});
        } else if (op.type == draw::Op::Type::Box || op.type == draw::Op::Type::BoxFill) {
            const double l = std::min(op.x1, op.x2), r = std::max(op.x1, op.x2);
            const double o = std::min(op.y1, op.y2), u = std::max(op.y1, op.y2);
            regeln.insert(regeln.end(), {{l, o, r, o}, {l, u, r, u}, {l, o, l, u}, {r, o, r, u}});
        }
    }
    std::vector<std::string> fehler;
    for (size_t i = 0; i < texte.size(); ++i) {
        const Textkasten& t = texte[i];
        if (pruefen && !pruefen(*t.op)) continue;
        for (size_t j = 0; j < texte.size(); ++j) {
            const Textkasten& a = texte[j];
            // a pair of checked texts is told once
            if (j == i || (j < i && (!pruefen || pruefen(*a.op)))) continue;
            const double breit = std::min(t.rechts, a.rechts) - std::max(t.links, a.links);
            const double hoch = std::min(t.unten, a.unten) - std::max(t.oben, a.oben);
            const double zehntel = std::min(t.unten - t.oben, a.unten - a.oben) / 10;
            if (breit > eps && hoch > std::max(eps, zehntel)) fehler.push_back(Beschreibung(t) + " crosses " + Beschreibung(a));
        }
        for (const Regel& r : regeln) {
            const bool quer = r.y1 > t.oben + eps && r.y1 < t.unten - eps && r.x1 < t.rechts - eps && r.x2 > t.links + eps;
            const bool laengs = r.x1 > t.links + eps && r.x1 < t.rechts - eps && r.y1 < t.unten - eps && r.y2 > t.oben + eps;
            if ((r.y1 == r.y2 && quer) || (r.x1 == r.x2 && laengs))
                fehler.push_back(Beschreibung(t) + " crosses the rule (" + std::to_string(r.x1) + ", " +
                                 std::to_string(r.y1) + ")-(" + std::to_string(r.x2) + ", " + std::to_string(r.y2) + ")");
        }
    }
    return fehler;
}

// A cell of a printed page in twips.
struct Zelle {
    double links, oben, rechts, unten;
};

// The texts chosen by `waehlen` that are not wholly inside the cell, and every pair of
// them whose boxes overlap at all; one line each, empty when all is well.
inline std::vector<std::string> Ausserhalb_der_Zelle(const draw::Page& p,
                                                     const std::function<bool(const draw::Op&)>& waehlen, Zelle z) {
    constexpr double eps = 0.5;
    std::vector<Textkasten> texte;
    for (const draw::Op& op : p.ops)
        if (op.type == draw::Op::Type::Text && !op.text.empty() && waehlen(op)) texte.push_back(Kasten_von(op));
    std::vector<std::string> fehler;
    for (size_t i = 0; i < texte.size(); ++i) {
        const Textkasten& t = texte[i];
        if (t.links < z.links - eps || t.rechts > z.rechts + eps || t.oben < z.oben - eps || t.unten > z.unten + eps)
            fehler.push_back(Beschreibung(t) + " leaves the cell (" + std::to_string(z.links) + ".." +
                             std::to_string(z.rechts) + " x " + std::to_string(z.oben) + ".." +
                             std::to_string(z.unten) + ")");
        for (size_t j = i + 1; j < texte.size(); ++j) {
            const Textkasten& a = texte[j];
            if (std::min(t.rechts, a.rechts) - std::max(t.links, a.links) > eps &&
                std::min(t.unten, a.unten) - std::max(t.oben, a.oben) > eps)
                fehler.push_back(Beschreibung(t) + " overlaps " + Beschreibung(a));
        }
    }
    return fehler;
}

}  // namespace druck_test
