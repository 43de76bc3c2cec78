/*
 * Computes where lines and planes meet the coordinate planes and axes, and writes such lines as
 * equations. `spurgerade` gets both its point and its direction from `spurpunkt`, and
 * `gerade_koord_form` picks the coordinate plane for `gleichungen`.
 */
#include "core/spuren.h"

#include "core/lesbar.h"
#include "core/zahltext.h"

namespace lumarith {
namespace {

std::string name(Achse c) {
    return Tripel<std::string>{"x", "y", "z"}[c];
}

/// The equations of a line in the coordinate plane with the axes u and v.
std::string gleichungen(const Gerade& g, Achse null, Achse u, Achse v) {
    std::string text = name(null) + "=0; ";
    // The normal is the direction turned by a right angle. With x as `null`, the point (0, 1, 2)
    // and the direction (0, -3, 4) give n = (4, 3) and d = 4·1 + 3·2 = 10, hence "4y+3z =10".
    if (g.a[u] != 0 && g.a[v] != 0) {
        const auto [n, d] =
            lesbar(Gleichung{{g.a[v], -g.a[u], 0}, differenz(g.a[v] * g.p[u], g.a[u] * g.p[v])});
        text += zstr(n.x) + name(u) + (n.y > 0 ? "+" : "-") + zstr(std::abs(n.y)) + name(v) + " =" + zstr(d);
    }
    // A coordinate whose direction component is 0 is constant along the line. A null direction, as
    // a projection can have, lists both.
    for (const Achse c : {u, v}) {
        if (g.a[c] == 0) {
            text += " " + name(c) + "=" + zstr(g.p[c]);
        }
    }
    return text;
}

}  // namespace

std::string ebenen_index(Achse null) {
    return Tripel<std::string>{"23", "13", "12"}[null];
}

std::optional<Vektor> spurpunkt(const Gerade& g, Achse null) {
    if (g.a[null] == 0) {
        return std::nullopt;
    }
    // The coordinate is set to 0 outright, since the computed point may miss it by rounding and
    // `gerade_koord_form` compares exactly.
    return mit_koordinate(ort_gerade(g, -g.p[null] / g.a[null]), null, 0);
}

Gerade projektionsgerade(const Gerade& g, Achse null) {
    return {mit_koordinate(g.p, null, 0), mit_koordinate(g.a, null, 0)};
}

std::optional<Gerade> spurgerade(const Ebene& e, Achse null) {
    if (const auto punkt = spurpunkt({e.p(), e.a()}, null)) {
        // b + t·a with the coordinate 0 is a direction within both planes: for z, a = (1, 0, 1)
        // and b = (0, 1, 2) give (-2, 1, 0). The second call cannot be empty, because it divides
        // by the same component of a as the first.
        return Gerade{*punkt, *spurpunkt({e.b(), e.a()}, null)};
    }
    if (const auto punkt = spurpunkt({e.p(), e.b()}, null)) {
        return Gerade{*punkt, e.a()};
    }
    return std::nullopt;
}

std::optional<Vektor> achsenpunkt(const Ebene& e, Achse achse) {
    if (e.n()[achse] == 0) {
        return std::nullopt;
    }
    return mit_koordinate(ursprung, achse, e.d() / e.n()[achse]);
}

std::string achsenpunkt_name(Achse achse) {
    return Tripel<std::string>{"S1", "S2", "S3"}[achse];
}

std::string gerade_koord_form(const Gerade& g) {
    using enum Achse;
    // An axis lies in two coordinate planes and the first match wins, so the x axis is written
    // with z=0.
    for (const auto& [null, u, v] : {std::array{z, x, y}, std::array{y, x, z}, std::array{x, y, z}}) {
        if (g.p[null] == 0 && g.a[null] == 0) {
            return gleichungen(g, null, u, v);
        }
    }
    return {};
}

}  // namespace lumarith
