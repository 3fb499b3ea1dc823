/*
 * Builds mesh geometry from solid elements and morph offsets from shape elements. ReadSolids sends
 * each solid to the primitive of its material and lets an optional visitor adjust the new
 * vertices. ReadShapes then tests every vertex against each move, so it has to run after the last
 * solid has been added.
 */
#include "MeshReader.h"

#include "Attributes.h"
#include "Shapes.h"

#include <cstring>

namespace ModelGen {

// strcmp gives 0 on a match. ReadSolids treats whatever passes here and is neither box nor
// cylinder as a sphere, so a new kind needs a branch there too.
bool MeshReader::IsSolid(const pugi::xml_node& element) {
    const char* name = element.name();
    return !std::strcmp(name, "box") || !std::strcmp(name, "cylinder") || !std::strcmp(name, "sphere");
}

// Solids of one material share a primitive. The reference lasts only until another primitive is
// added, so it is fetched anew for each solid.
Primitive& MeshReader::PrimitiveFor(const pugi::xml_node& solid) {
    const std::string materialName = Required(solid, "material");
    const int material = model.MaterialIndex(materialName);
    if (material < 0) throw DescriptionError("no material \"" + materialName + "\" in model " + model.name);
    for (auto& primitive : mesh.primitives)
        if (primitive.material == material) return primitive;
    mesh.primitives.push_back(Primitive{material, {}, {}});
    return mesh.primitives.back();
}

void MeshReader::ReadSolids(const pugi::xml_node& parent, const VertexVisitor& visit) {
    for (const auto& solid : parent.children()) {
        if (!IsSolid(solid)) continue;
        Primitive& primitive = PrimitiveFor(solid);
        // Marks where this solid begins, as the primitive may already hold others that must not be
        // visited again.
        const std::size_t first = primitive.vertices.size();
        const Placement placement{Vector(solid, "centre", glm::vec3(0.f)), Rotation(solid, "rotation"),
                                  Vector(solid, "size", glm::vec3(1.f))};
        const std::string part = solid.attribute("part").value();
        const std::string kind = solid.name();
        if (kind == "box")
            AddBox(primitive, placement, part, glm::ivec3(Vector(solid, "divisions", glm::vec3(1.f))));
        else if (kind == "cylinder")
            AddCylinder(primitive, placement, part, static_cast<int>(Number(solid, "sides", 12.f)));
        else
            AddSphere(primitive, placement, part, static_cast<int>(Number(solid, "rings", 8.f)),
                      static_cast<int>(Number(solid, "sides", 12.f)));
        if (visit)
            for (std::size_t i = first; i < primitive.vertices.size(); ++i) visit(primitive.vertices[i]);
    }
}

void MeshReader::ApplyMove(const pugi::xml_node& move, std::vector<std::vector<glm::vec3>>& offsets) const {
    const glm::vec3 by = Vector(move, "by", glm::vec3(0.f)) * scale;
    const std::string part = move.attribute("part").value();
    // Without min or max the limits are wide enough to leave the region open.
    const glm::vec3 low = Vector(move, "min", glm::vec3(-1e9f)) * scale;
    const glm::vec3 high = Vector(move, "max", glm::vec3(1e9f)) * scale;
    const std::string ramp = move.attribute("ramp").value();
    const int rampAxis = ramp == "x" ? 0 : ramp == "y" ? 1 : ramp == "z" ? 2 : -1;
    // The ramp divides by the region's extent, so both ends have to be given.
    if (rampAxis >= 0 && !(move.attribute("min") && move.attribute("max")))
        throw DescriptionError("a ramped move in model " + model.name + " needs min and max");
    if (part.empty() && !move.attribute("min"))
        throw DescriptionError("a move in model " + model.name + " names neither a part nor a region");
    for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
        const auto& vertices = mesh.primitives[p].vertices;
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            // Tests the unmoved position, so the order of a shape's moves does not change the
            // result.
            const glm::vec3 at = vertices[v].position;
            if (!part.empty() && vertices[v].part != part) continue;
            if (glm::any(glm::lessThan(at, low)) || glm::any(glm::greaterThan(at, high))) continue;
            float share = 1.f;
            // With min 0 and max 2 on the axis, a vertex at 0.5 gets a share of 0.25, and a `by`
            // of 0.3 moves it 0.075.
            if (rampAxis >= 0) share = (at[rampAxis] - low[rampAxis]) / (high[rampAxis] - low[rampAxis]);
            // Overlapping moves add up.
            offsets[p][v] += by * share;
        }
    }
}

void MeshReader::ReadShapes(const pugi::xml_node& parent) {
    for (const auto& shape : parent.children("shape")) {
        std::vector<std::vector<glm::vec3>> offsets;
        // Primitives that no move touches still get zero offsets, since glTF wants the same number
        // of targets on every primitive of a mesh.
        for (const auto& primitive : mesh.primitives) offsets.emplace_back(primitive.vertices.size(), glm::vec3(0.f));
        for (const auto& move : shape.children("move")) ApplyMove(move, offsets);
        mesh.shapeNames.push_back(Required(shape, "name"));
        mesh.shapeOffsets.push_back(std::move(offsets));
    }
}

} // namespace ModelGen
