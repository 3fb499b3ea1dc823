#pragma once

#include "ModelData.h"

#include <glm/glm.hpp>

#include <string>

namespace ModelGen {

// Where a solid sits: its centre, rotation and extent in the frame of the node that carries it.
struct Placement {
    glm::vec3 centre{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 size{1.f};
};

// Solids appended to a primitive, each vertex tagged with the piece name shapes refer to.
// A box face is a grid of `divisions` cells per axis so that shapes can bend it.
void AddBox(Primitive& primitive, const Placement& placement, const std::string& part,
            glm::ivec3 divisions = glm::ivec3(1));
// Along the local y axis, `size` the diameters and height.
void AddCylinder(Primitive& primitive, const Placement& placement, const std::string& part, int sides = 12);
void AddSphere(Primitive& primitive, const Placement& placement, const std::string& part, int rings = 8,
               int sides = 12);

} // namespace ModelGen
