/*
 * Translates between the given objects and flat lists of numbers. `zahlen` writes an object
 * through `liste`. `setze` reads the same order back through a builder for each kind of object,
 * which returns nothing if the numbers fail its check, and `uebernimm` then leaves the stored
 * object alone. The two forms of a plane or sphere are views of one stored object, so setting one
 * form replaces what the other shows.
 */
#include "core/objekte.h"

#include <optional>

#include "core/gueltigkeit.h"

namespace lumarith {
namespace {

using Werte = std::span<const double>;

// The order here is the one the builders below index: a sphere gives four numbers with the radius
// at 3, a parameter form nine with the second direction at 6 to 8.
std::vector<double> liste(std::initializer_list<Vektor> vektoren, std::optional<double> zahl = std::nullopt) {
    std::vector<double> werte;
    for (const Vektor& v : vektoren) {
        werte.insert(werte.end(), {v.x, v.y, v.z});
    }
    if (zahl) {
        werte.push_back(*zahl);
    }
    return werte;
}

// `index` counts vectors, not numbers: index 1 reads 3, 4 and 5. Nothing checks the length, so the
// caller must supply at least 3 * index + 3 numbers.
Vektor vektor(Werte w, std::size_t index = 0) {
    return {w[3 * index], w[3 * index + 1], w[3 * index + 2]};
}

std::optional<Gerade> gerade(Werte w) {
    const Gerade g{vektor(w), vektor(w, 1)};
    return data_valid_gerade(g) ? std::optional(g) : std::nullopt;
}

// Takes the normal vector and then d. The vector is checked before the plane is built from it.
std::optional<Ebene> ebene_nf(Werte w) {
    if (!data_valid_nf_ebene(vektor(w))) {
        return std::nullopt;
    }
    return Ebene::koord_param_ebene(vektor(w), w[3]);
}

// The check concerns the two directions at index 1 and 2; the point at index 0 may be anything.
std::optional<Ebene> ebene_pf(Werte w) {
    if (!data_valid_ebene_pf(vektor(w, 1), vektor(w, 2))) {
        return std::nullopt;
    }
    return Ebene::nf_ebene(vektor(w), vektor(w, 1), vektor(w, 2));
}

std::optional<Kugel> kugel_m(Werte w) {
    return data_valid_kugel(w[3]) ? std::optional(Kugel::kugel_m_koord(vektor(w), w[3])) : std::nullopt;
}

// Vector and number are checked together here, whereas in `kugel_m` the fourth number decides
// alone.
std::optional<Kugel> kugel_v(Werte w) {
    if (!data_valid_kugel_v(vektor(w), w[3])) {
        return std::nullopt;
    }
    return Kugel::kugel_koord_m(vektor(w), w[3]);
}

// An empty `neu` assigns `ziel` to itself, so a rejected input changes nothing and the caller
// learns of it from the result.
template <class T>
bool uebernimm(T& ziel, const std::optional<T>& neu) {
    ziel = neu.value_or(ziel);
    return neu.has_value();
}

}  // namespace

std::vector<double> zahlen(const Objekte& objekte, Rolle rolle) {
    // The names bind by position, so they must follow the member order of `Objekte`, and a new
    // member needs a name here and in `setze`.
    const auto& [p, q, r, s, g1, g2, e1, e2, k1, k2, v, anz_vekt] = objekte;
    switch (rolle) {
        case Rolle::p: return liste({p});
        case Rolle::q: return liste({q});
        case Rolle::r: return liste({r});
        case Rolle::s: return liste({s});
        case Rolle::g1: return liste({g1.p, g1.a});
        case Rolle::g2: return liste({g2.p, g2.a});
        case Rolle::e1_nf: return liste({e1.n()}, e1.d());
        case Rolle::e2_nf: return liste({e2.n()}, e2.d());
        case Rolle::e1_pf: return liste({e1.p(), e1.a(), e1.b()});
        case Rolle::e2_pf: return liste({e2.p(), e2.a(), e2.b()});
        case Rolle::k1_m: return liste({k1.m()}, k1.r());
        case Rolle::k2_m: return liste({k2.m()}, k2.r());
        case Rolle::k1_v: return liste({k1.v()}, k1.d());
        case Rolle::k2_v: return liste({k2.v()}, k2.d());
        case Rolle::v1: return liste({v[0]});
        case Rolle::v2: return liste({v[1]});
        case Rolle::v3: return liste({v[2]});
        case Rolle::v4: return liste({v[3]});
    }
    return {};
}

bool setze(Objekte& objekte, Rolle rolle, std::span<const double> werte) {
    auto& [p, q, r, s, g1, g2, e1, e2, k1, k2, v, anz_vekt] = objekte;
    // Read before the role is known, so every role needs at least three numbers. Points and
    // vectors have no check and are accepted with any values.
    const std::optional punkt = vektor(werte);
    switch (rolle) {
        case Rolle::p: return uebernimm(p, punkt);
        case Rolle::q: return uebernimm(q, punkt);
        case Rolle::r: return uebernimm(r, punkt);
        case Rolle::s: return uebernimm(s, punkt);
        case Rolle::g1: return uebernimm(g1, gerade(werte));
        case Rolle::g2: return uebernimm(g2, gerade(werte));
        case Rolle::e1_nf: return uebernimm(e1, ebene_nf(werte));
        case Rolle::e2_nf: return uebernimm(e2, ebene_nf(werte));
        case Rolle::e1_pf: return uebernimm(e1, ebene_pf(werte));
        case Rolle::e2_pf: return uebernimm(e2, ebene_pf(werte));
        case Rolle::k1_m: return uebernimm(k1, kugel_m(werte));
        case Rolle::k2_m: return uebernimm(k2, kugel_m(werte));
        case Rolle::k1_v: return uebernimm(k1, kugel_v(werte));
        case Rolle::k2_v: return uebernimm(k2, kugel_v(werte));
        case Rolle::v1: return uebernimm(v[0], punkt);
        case Rolle::v2: return uebernimm(v[1], punkt);
        case Rolle::v3: return uebernimm(v[2], punkt);
        case Rolle::v4: return uebernimm(v[3], punkt);
    }
    return false;
}

}  // namespace lumarith
