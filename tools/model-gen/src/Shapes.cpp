/*
 * Generates boxes, cylinders and spheres as unit solids centred on the origin, one unit across.
 * Push places each vertex by size, rotation and centre and tags it with its part name, and Quad
 * joins the returned indices into triangles. Every solid appends to the primitive it is given, so
 * indices are counted from the number of vertices already there. Triangles run counter-clockwise
 * seen from outside, which glTF takes as the front.
 */
#include "Shapes.h"

#include <glm/gtc/constants.hpp>

namespace ModelGen {

namespace {

std::uint32_t Push(Primitive& primitive, const Placement& placement, glm::vec3 unitPosition,
                   glm::vec3 unitNormal, const std::string& part) {
    Vertex vertex;
    // Sized first, then turned, then moved, so size follows the solid's own axes. A unit x of 0.5
    // with size 2 and centre 3 lands at 4 when unrotated.
    vertex.position = placement.centre + placement.rotation * (unitPosition * placement.size);
    // Normals of a scaled solid scale by the inverse extent.
    vertex.normal = glm::normalize(placement.rotation * (unitNormal / placement.size));
    vertex.part = part;
    primitive.vertices.push_back(vertex);
    return static_cast<std::uint32_t>(primitive.vertices.size() - 1);
}

// Corners go round the outline in order; the two triangles share the diagonal from a to c.
void Quad(Primitive& primitive, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    primitive.indices.insert(primitive.indices.end(), {a, b, c, a, c, d});
}

} // namespace

// Each face has its own vertices so that edges stay sharp. Divisions of 1 give 24 vertices; 4 1 4
// gives 90, and the extra ones let a shape bend the face. Each count is a divisor and must be at
// least 1.
void AddBox(Primitive& primitive, const Placement& placement, const std::string& part, glm::ivec3 divisions) {
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            glm::vec3 normal(0.f);
            normal[axis] = side;
            // u and v span the face so that u x v points along the outward normal.
            const int uAxis = (axis + 1) % 3;
            const int vAxis = (axis + 2) % 3;
            const int uCells = divisions[uAxis];
            const int vCells = divisions[vAxis];
            const auto first = static_cast<std::uint32_t>(primitive.vertices.size());
            for (int j = 0; j <= vCells; ++j) {
                for (int i = 0; i <= uCells; ++i) {
                    glm::vec3 position(0.f);
                    position[axis] = 0.5f * side;
                    position[uAxis] = static_cast<float>(i) / static_cast<float>(uCells) - 0.5f;
                    position[vAxis] = static_cast<float>(j) / static_cast<float>(vCells) - 0.5f;
                    Push(primitive, placement, position, normal, part);
                }
            }
            // Rows hold uCells + 1 vertices: with four cells, at(2, 1) is first + 7.
            const auto at = [&](int i, int j) { return first + static_cast<std::uint32_t>(j * (uCells + 1) + i); };
            for (int j = 0; j < vCells; ++j) {
                for (int i = 0; i < uCells; ++i) {
                    // On the negative side u x v points into the box, so the corners are taken the
                    // other way round.
                    if (side > 0.f)
                        Quad(primitive, at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
                    else
                        Quad(primitive, at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
                }
            }
        }
    }
}

void AddCylinder(Primitive& primitive, const Placement& placement, const std::string& part, int sides) {
    const auto first = static_cast<std::uint32_t>(primitive.vertices.size());
    // One column more than there are sides: the last repeats the first position, closing the ring
    // without wrapping indices. Twelve sides give 26 wall vertices.
    for (int i = 0; i <= sides; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        // Negative z makes the angle run counter-clockwise seen from above, which the winding of
        // walls and caps relies on.
        const glm::vec3 round(0.5f * std::cos(angle), 0.f, -0.5f * std::sin(angle));
        const glm::vec3 normal = glm::normalize(round);
        Push(primitive, placement, round + glm::vec3(0.f, -0.5f, 0.f), normal, part);
        Push(primitive, placement, round + glm::vec3(0.f, 0.5f, 0.f), normal, part);
    }
    for (int i = 0; i < sides; ++i) {
        // Each column is a bottom and a top vertex, so column i starts at 2 * i and the next one
        // two later.
        const std::uint32_t b0 = first + static_cast<std::uint32_t>(2 * i);
        Quad(primitive, b0, b0 + 2, b0 + 3, b0 + 1);
    }
    // Caps repeat the rim with their own vertices, as their normals point along y while the wall's
    // point outward.
    for (const float end : {-0.5f, 0.5f}) {
        const glm::vec3 normal(0.f, end * 2.f, 0.f);
        const std::uint32_t centre = Push(primitive, placement, glm::vec3(0.f, end, 0.f), normal, part);
        for (int i = 0; i <= sides; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
            Push(primitive, placement, glm::vec3(0.5f * std::cos(angle), end, -0.5f * std::sin(angle)), normal, part);
        }
        for (int i = 0; i < sides; ++i) {
            const std::uint32_t a = centre + 1 + static_cast<std::uint32_t>(i);
            // The bottom cap is seen from below, where the same order would run clockwise, so it
            // is reversed.
            if (end > 0.f)
                primitive.indices.insert(primitive.indices.end(), {centre, a, a + 1});
            else
                primitive.indices.insert(primitive.indices.end(), {centre, a + 1, a});
        }
    }
}

// Rows run from the top pole to the bottom one. With 8 rings and 12 sides that is 9 rows of 13, or
// 117 vertices, the last column repeating the first.
void AddSphere(Primitive& primitive, const Placement& placement, const std::string& part, int rings, int sides) {
    const auto first = static_cast<std::uint32_t>(primitive.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        const float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= sides; ++s) {
            const float angle = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(sides);
            // Has length 1, so it serves as the normal, and half of it as the position.
            const glm::vec3 direction(std::sin(polar) * std::cos(angle), std::cos(polar),
                                      -std::sin(polar) * std::sin(angle));
            Push(primitive, placement, 0.5f * direction, direction, part);
        }
    }
    const auto at = [&](int r, int s) { return first + static_cast<std::uint32_t>(r * (sides + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sides; ++s) Quad(primitive, at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s + 1));
}

} // namespace ModelGen
