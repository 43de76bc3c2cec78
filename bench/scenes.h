#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/vektor.h"
#include "display/drawing.h"
#include "display/page.h"

namespace lumarith {

/// A state with all options on, as the two functions that show it.
struct Scene {
    std::string name;
    std::function<Drawing(int side)> drawing;
    std::function<Page()> page;
};

/// What makes a scene other than ordinary.
struct Strain {
    int units = 10;
    /// Multiplies all coordinates and lengths.
    double scale = 1;
    Tripel<int> angles;
};

std::vector<Scene> space(const Strain& strain);
std::vector<Scene> ellipses(const Strain& strain);
std::vector<Scene> triangles(const Strain& strain);
std::vector<Scene> affine_maps(const Strain& strain);

}  // namespace lumarith
