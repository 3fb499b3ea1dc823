#pragma once

#include "ModelData.h"

#include <pugixml.hpp>

#include <functional>

namespace ModelGen {

// Reads the solids and shapes under an element into a mesh:
//
//   <box part="Seat" material="Wood" centre="0 0.45 0" size="0.5 0.05 0.5" rotation="0 0 0"
//        divisions="4 1 4"/>
//   <cylinder ... sides="12"/>  <sphere ... rings="8" sides="12"/>
//   <shape name="Raised"><move part="Seat" by="0 0.1 0"/>
//                        <move min="-1 0 0" max="1 1 1" by="0 0.3 0" ramp="x"/></shape>
//
// A solid's material names a <material> of the model. A move shifts every vertex of the named
// piece, or every vertex inside the box from min to max; with a ramp the shift grows from nothing
// at min to all of `by` at max along that axis. Moves and regions are scaled by `scale`.
class MeshReader {
public:
    // `visit` is told each solid's vertices as they are added, to weight them for a skin.
    using VertexVisitor = std::function<void(Vertex&)>;

    MeshReader(ModelData& model, Mesh& mesh, glm::vec3 scale = glm::vec3(1.f)) : model(model), mesh(mesh), scale(scale) {}

    void ReadSolids(const pugi::xml_node& parent, const VertexVisitor& visit = {});
    void ReadShapes(const pugi::xml_node& parent);
    // The solid elements a reader understands.
    static bool IsSolid(const pugi::xml_node& element);

private:
    Primitive& PrimitiveFor(const pugi::xml_node& solid);
    void ApplyMove(const pugi::xml_node& move, std::vector<std::vector<glm::vec3>>& offsets) const;

    ModelData& model;
    Mesh& mesh;
    glm::vec3 scale;
};

} // namespace ModelGen
