#pragma once

namespace lumarith {

/// What the main window shows. Several commands lead to one task, each with the objects in another form.
enum class Aufgabe {
    punkt_zeichnen,
    strecke_zeichnen,
    gerade_zeichnen,
    gerade_gerade_zeichnen,
    gerade_punkt_zeichnen,
    punkt_auf_gerade_zeichnen,
    punkt_gerade_gerade_zeichnen,
    gerade_ebene_zeichnen,
    gerade_kugel_zeichnen,
    ebene_zeichnen,
    ebene_ebene_zeichnen,
    ebene_kugel_zeichnen,
    ebene_punkt_zeichnen,
    sym_ebene_punkt_zeichnen,
    punkt_auf_ebene_zeichnen,
    kugel_zeichnen,
    kugel_punkt_zeichnen,
    punkt_auf_kugel_zeichnen,
    kugel_kugel_zeichnen,
    kugel_4_punkte_zeichnen,
    skalar_produkt_zeichnen,
    vektorprodukt_zeichnen,
    spat_produkt_zeichnen,
    dreiecksflaeche_zeichnen,
    tetraeder_zeichnen,
    lin_abh_zeichnen,
    // The tasks in the plane come last.
    ellipse_mab_zeichnen,
    ellipse_ep_zeichnen,
    ellipse_mpq_zeichnen,
    ellipse_fp_zeichnen,
    ellipse_ftp_zeichnen,
    ellipse_ft_zeichnen,
    ellipse_hat_zeichnen,
    ellipse_mat_zeichnen,
    ellipse_punkt_zeichnen,
    ellipse_gerade_zeichnen,
    ellipse_ellipse_zeichnen,
};

constexpr bool ist_ellipse(Aufgabe aufgabe) {
    return aufgabe >= Aufgabe::ellipse_mab_zeichnen;
}

}  // namespace lumarith
