#pragma once

#include <optional>
#include <vector>

#include "core/aufgabe.h"
#include "plane/ellipse/geometrie.h"

namespace lumarith::ellipse {

/// The given data of the ellipse tasks. Each task reads some of them, and none stores a result here.
struct Gegeben {
    Ellipse e1;
    Ellipse e2;
    /// The linear eccentricity, with the sign it was given with.
    double e = 0;
    TPunkt2 p;
    TPunkt2 q;
    TPunkt2 f1;
    TPunkt2 f2;
    /// The tangent, or the line whose position is asked for.
    TGeradeXyd g;
};

/// A given object: what a row of a dialog asks for and what a click changes. `m` and `a` belong to `e1`.
enum class Objekt { e1, e2, m, a, e, p, q, f1, f2, g };

/// The numbers of an object as they are written; for an ellipse the centre, then a and b.
std::vector<double*> zahlen(Gegeben& gegeben, Objekt objekt);

/// Puts the points back where the task needs them, whatever has moved them: the point of contact on its
/// tangent, a single focus on the x axis.
Gegeben gebunden(Aufgabe aufgabe, Gegeben gegeben);

/// What a dialog makes of its numbers: `gebunden`, and two foci that are not above one another laid on the
/// horizontal line through F2. Drags and clicks go without that; the handle of F2 has a rule of its own.
Gegeben angepasst(Aufgabe aufgabe, Gegeben gegeben);

/// The right vertex where only a and a tangent are given: (a/0), unless a vertical tangent takes it along.
TPunkt2 scheitel_hat(const Gegeben& gegeben);

/// `gegeben` with the tangent and its point mirrored in the horizontal through the focus. Empty unless the
/// tangent touches below that line.
std::optional<Gegeben> nach_oben_gespiegelt(Gegeben gegeben);

}  // namespace lumarith::ellipse
