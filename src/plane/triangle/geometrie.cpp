#include "plane/triangle/geometrie.h"

#include <algorithm>

namespace lumarith::dreieck {
namespace {

/// A triangle counts as equilateral if its centres are nearer to one another than this share of the
/// circumradius: no height that fits a field gets closer.
constexpr double toleranz_gleichseitig = 1e-8;
/// A circumcentre that is nearer to a side than this is of no use for the direction of its bisector.
constexpr double mindestabstand = 0.01;

/// The two shorter sides as vectors from their common vertex. Computing from there loses the fewest digits.
struct Schenkel {
    TPunkt2 scheitel;
    TPunkt2 u;
    TPunkt2 v;
    double determinante;  ///< twice the area, negative if A, B, C run clockwise
};

/// The one place that decides whether the vertices lie on a line: empty if they do.
std::optional<Schenkel> schenkel(const Dreieck& d) {
    const Ecke e = std::ranges::max(ecken, {}, [&](Ecke i) { return seitenlaenge(d, i); });
    const TPunkt2 s = d[e];
    const TPunkt2 p = d[naechste(e)];
    const TPunkt2 q = d[vorige(e)];
    const Term determinante = (Term(p.x) - s.x) * (Term(q.y) - s.y) - (Term(p.y) - s.y) * (Term(q.x) - s.x);
    if (determinante.ist_null() || !ecken_verschieden(d)) {
        return std::nullopt;
    }
    return Schenkel{s, p - s, q - s, determinante.wert()};
}

/// The side opposite to the vertex, as a vector.
TPunkt2 seite(const Dreieck& d, Ecke e) {
    return d[naechste(e)] - d[vorige(e)];
}

std::optional<Gerade2> gerade(TPunkt2 p, TPunkt2 richtung) {
    return ist_nullvektor(richtung) ? std::nullopt : std::optional(Gerade2{p, richtung});
}

}  // namespace

std::optional<Gerade2> gerade_durch(TPunkt2 p, TPunkt2 q) {
    // Seen from a point that is far away, the line's place near the origin would lose its digits.
    return gerade(laenge(p) <= laenge(q) ? p : q, p - q);
}

bool ecken_verschieden(const Dreieck& d) {
    return std::ranges::all_of(ecken, [&](Ecke e) { return seitenlaenge(d, e) != 0; });
}

double seitenlaenge(const Dreieck& d, Ecke e) {
    return laenge(seite(d, e));
}

TPunkt2 seitenmitte(const Dreieck& d, Ecke e) {
    return mittelpunkt2(d[naechste(e)], d[vorige(e)]);
}

std::optional<TPunkt2> hoehenfusspunkt(const Dreieck& d, Ecke e) {
    const TPunkt2 a = seite(d, e);
    if (ist_nullvektor(a)) {
        return std::nullopt;
    }
    const TPunkt2 p = std::ranges::min(d[naechste(e)], d[vorige(e)], {},
                                       [&](TPunkt2 ende) { return abstand2(ende, d[e]); });
    return p + s_produkt(d[e] - p, a) / s_produkt(a, a) * a;
}

std::optional<TPunkt2> winkelhalbierendenfusspunkt(const Dreieck& d, Ecke e) {
    if (!schenkel(d)) {
        return std::nullopt;
    }
    // The bisector divides the opposite side in the ratio of the other two.
    const double b = seitenlaenge(d, naechste(e));
    const double c = seitenlaenge(d, vorige(e));
    return (b * d[naechste(e)] + c * d[vorige(e)]) / (b + c);
}

std::optional<Gerade2> seitengerade(const Dreieck& d, Ecke e) {
    constexpr std::array<std::pair<Ecke, Ecke>, 3> enden{{{2, 1}, {0, 2}, {0, 1}}};
    return gerade_durch(d[enden[e].first], d[enden[e].second]);
}

std::optional<Gerade2> mittelsenkrechte(const Dreieck& d, Ecke e) {
    const TPunkt2 mitte = seitenmitte(d, e);
    // In a right triangle the circumcentre is the midpoint of the hypotenuse.
    if (const auto k = umkreis(d); k && abstand2(k->m, mitte) >= mindestabstand) {
        return gerade(mitte, k->m - mitte);
    }
    return gerade(mitte, senkrechte(seite(d, e)));
}

std::optional<Gerade2> seitenhalbierende(const Dreieck& d, Ecke e) {
    return gerade(d[e], mittelpunkt2(d[e] - d[naechste(e)], d[e] - d[vorige(e)]));
}

std::optional<Gerade2> hoehe(const Dreieck& d, Ecke e) {
    const auto s = schenkel(d);
    if (!s) {
        return std::nullopt;
    }
    // From the foot to the vertex. Taken from the area, it is perpendicular however flat the triangle is.
    const TPunkt2 a = seite(d, e);
    return gerade(d[e], -s->determinante / s_produkt(a, a) * senkrechte(a));
}

std::optional<Gerade2> winkelhalbierende(const Dreieck& d, Ecke e) {
    const auto fuss = winkelhalbierendenfusspunkt(d, e);
    return fuss ? gerade_durch(d[e], *fuss) : std::nullopt;
}

std::optional<TPunkt2> schwerpunkt(const Dreieck& d) {
    return schenkel(d) ? std::optional((d[0] + d[1] + d[2]) / 3) : std::nullopt;
}

std::optional<TPunkt2> hoehenschnittpunkt(const Dreieck& d) {
    const auto s = schenkel(d);
    if (!s) {
        return std::nullopt;
    }
    // The solution of h·u = h·v = u·v.
    const auto& [scheitel, u, v, determinante] = *s;
    return scheitel + s_produkt(u, v) / determinante * senkrechte(u - v);
}

std::optional<TKreis2> umkreis(const Dreieck& d) {
    const auto s = schenkel(d);
    if (!s) {
        return std::nullopt;
    }
    // The solution of 2m·u = u·u and 2m·v = v·v.
    const auto& [scheitel, u, v, determinante] = *s;
    const TPunkt2 m = senkrechte(s_produkt(v, v) * u - s_produkt(u, u) * v) / (2 * determinante);
    return TKreis2{scheitel + m, laenge(m)};
}

std::optional<TKreis2> inkreis(const Dreieck& d) {
    const auto s = schenkel(d);
    if (!s) {
        return std::nullopt;
    }
    // The centre is the mean of the vertices, each weighted with the opposite side.
    TPunkt2 gewichtet;
    double umfang = 0;
    for (const Ecke e : ecken) {
        gewichtet = gewichtet + seitenlaenge(d, e) * d[e];
        umfang += seitenlaenge(d, e);
    }
    return TKreis2{gewichtet / umfang, std::abs(s->determinante) / umfang};
}

std::optional<Gerade2> eulergerade(const Dreieck& d) {
    const auto h = hoehenschnittpunkt(d);
    const auto k = umkreis(d);
    const auto s = schwerpunkt(d);
    if (!h || !k || !s || abstand2(*h, k->m) < toleranz_gleichseitig * k->r) {
        return std::nullopt;
    }
    // Of the three centres only the centroid is never far away.
    return gerade(*s, *h - k->m);
}

}  // namespace lumarith::dreieck
