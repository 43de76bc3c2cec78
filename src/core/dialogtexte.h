#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/objekte.h"

namespace lumarith {

/// The record in which a dialog keeps its texts. A few dialogs share one.
enum class Satz {
    ps,
    streckes,
    drei_punktes,
    gerades,
    gerades_gerades,
    gerades_ebenes_nf,
    gerades_ebenes_pf,
    gerades_punkts,
    gerades_kugels_m,
    gerades_kugels_v,
    pggs,
    ebenes_nf,
    ebenes_pf,
    ebenes_param,
    ebenes_nf_ebenes_nf,
    ebenes_pf_ebenes_pf,
    ebenes_pf_ebenes_nf,
    ebenes_nf_punkts,
    ebenes_pf_punkts,
    ebenes_nf_kugels_m,
    ebenes_pf_kugels_m,
    kugels_m,
    kugels_v,
    kugels_v_m,
    punkts_kugels_m,
    punkts_kugels_v,
    kugels_m_kugels_m,
    kugels_v_kugels_v,
    kugels_m_kugels_v,
    kugels_v_ebenes_nf,
    kugels_4_punktes,
    zwei_vekts,
    drei_vekts,
    vier_vekts,
    dreiecks,
    tetraeders,
};

/// The numbers of one object as they stand in the fields of a dialog.
using Texte = std::vector<std::string>;

Texte feldtexte(const std::vector<double>& zahlen);
std::vector<double> werte(const Texte& texte);

/// The texts with which the dialogs of the tasks in space open. They are kept as typed, so "1/3" comes back
/// as "1/3". All start as "0".
class Dialogtexte {
public:
    Dialogtexte() { set_all_vektorstrings({}); }

    const Texte& texte(Satz satz, Rolle rolle) const;

    /// Gives texts to one record alone.
    void merke(Satz satz, Rolle rolle, Texte neu);
    /// Gives texts to every record that shows the object.
    void init(Rolle rolle, Texte neu);
    /// Writes every object into every record.
    void set_all_vektorstrings(const Objekte& objekte);

private:
    std::map<Rolle, Texte> gemeinsame_;
    std::map<std::pair<Satz, Rolle>, Texte> eigene_;
};

}  // namespace lumarith
