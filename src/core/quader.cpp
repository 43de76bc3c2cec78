#include "core/quader.h"

#include <algorithm>

namespace lumarith {
namespace {

/// What agrees with a corner of the box to four decimals is that corner, on whichever edge it was found.
constexpr double raster = 10000;

constexpr std::array<Vektor, 8> oktanten{
    {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {-1, -1, -1}, {1, -1, 1}, {1, 1, -1}, {1, -1, -1}, {-1, 1, -1}}};

std::vector<Vektor> untersuche_quader(const Ebene& e, const Vektor& ecke) {
    std::vector<Vektor> punkte;
    for (const auto& [start, c] : quaderkanten(ecke)) {
        if (e.n()[c] == 0) {
            continue;
        }
        Vektor s = start;
        const double genau = -e.eingesetzt(s).wert() / e.n()[c];
        const double gerundet = std::round(genau * raster) / raster;
        s[c] = gerundet == 0 || gerundet == ecke[c] ? gerundet : genau;
        const bool auf_kante = std::min(0.0, ecke[c]) <= s[c] && s[c] <= std::max(0.0, ecke[c]);
        if (auf_kante && std::find(punkte.begin(), punkte.end(), s) == punkte.end()) {
            punkte.push_back(s);
        }
    }
    return punkte;
}

/// Do two corners share a face of the box? A face that is the section itself does not count: there it would
/// join opposite corners.
bool liegen_in_quader_ebene(const Vektor& p, const Vektor& q, const TQuader& quader) {
    return std::any_of(achsen.begin(), achsen.end(), [&](Achse c) {
        const auto in_flaeche = [&](const Vektor& s) { return s[c] == p[c]; };
        return (p[c] == 0 || p[c] == quader.ecke[c]) && in_flaeche(q) &&
               !std::all_of(quader.z.begin(), quader.z.end(), in_flaeche);
    });
}

/// Starts at the corner nearest to the origin and goes from face to face.
void ordne(TQuader& quader) {
    auto& z = quader.z;
    const auto kuerzer = [](const Vektor& p, const Vektor& q) { return differenz(laenge(p), laenge(q)) < 0; };
    std::iter_swap(z.begin(), std::min_element(z.begin(), z.end(), kuerzer));
    for (auto p = z.begin(); p + 1 != z.end(); ++p) {
        const auto nachbar = std::find_if(
            p + 1, z.end(), [&](const Vektor& q) { return liegen_in_quader_ebene(*p, q, quader); });
        if (nachbar != z.end()) {
            std::iter_swap(p + 1, nachbar);
        }
    }
}

}  // namespace

std::array<Kante, 12> quaderkanten(const Vektor& ecke) {
    const auto [x, y, z] = ecke;
    return {{
        {{0, 0, 0}, Achse::x},
        {{0, 0, 0}, Achse::y},
        {{0, 0, 0}, Achse::z},
        {{x, 0, 0}, Achse::y},
        {{0, y, 0}, Achse::x},
        {{x, 0, z}, Achse::y},
        {{0, y, z}, Achse::x},
        {{0, 0, z}, Achse::x},
        {{0, 0, z}, Achse::y},
        {{x, 0, 0}, Achse::z},
        {{x, y, 0}, Achse::z},
        {{0, y, 0}, Achse::z},
    }};
}

std::optional<TQuader> quader_schnitt(const Ebene& e, const Tripel<int>& einheiten) {
    const int seite = std::min({einheiten.x, einheiten.y, einheiten.z}) - 2;
    for (const Vektor& oktant : oktanten) {
        const Vektor ecke = (oktant == oktanten.front() ? seite : seite - 2) * oktant;
        TQuader quader{ecke, untersuche_quader(e, ecke)};
        if (quader.z.size() >= 3) {
            ordne(quader);
            return quader;
        }
    }
    return std::nullopt;
}

}  // namespace lumarith
