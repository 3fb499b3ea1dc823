/*
 * Reads a prop model into a flat node list by walking the node elements depth first. Materials and
 * definitions are gathered beforehand, so that solids can name the former and nodes can use the
 * latter wherever they stand in the description. Each node builds its own mesh from its solids and
 * any definitions it uses, then applies its shapes.
 */
#include "PropReader.h"

#include "Attributes.h"
#include "MeshReader.h"

#include <map>

namespace ModelGen {

namespace {

class PropReader {
public:
    explicit PropReader(ModelData& model) : model(model) {}

    void Read(const pugi::xml_node& root) {
        for (const auto& material : root.children("material"))
            model.materials.push_back(Material{Required(material, "name"), Colour(material, "colour")});
        // Stores handles into the caller's document, not copies. A repeated name replaces the
        // earlier definition.
        for (const auto& define : root.children("define")) definitions[Required(define, "name")] = define;
        for (const auto& node : root.children("node")) ReadNode(node, -1);
    }

private:
    void ReadNode(const pugi::xml_node& element, int parent) {
        Node node;
        node.name = Required(element, "name");
        node.parent = parent;
        node.translation = Vector(element, "position", glm::vec3(0.f));
        node.rotation = Rotation(element, "rotation");
        node.scale = Vector(element, "scale", glm::vec3(1.f));
        Mesh mesh;
        mesh.name = node.name;
        MeshReader reader(model, mesh);
        AddSolids(reader, element);
        // Shapes come from the node itself, after its solids and those of its definitions, so a
        // move can reach both.
        reader.ReadShapes(element);
        // A node without solids serves only as a parent and keeps mesh -1.
        if (!mesh.primitives.empty()) {
            model.meshes.push_back(std::move(mesh));
            node.mesh = static_cast<int>(model.meshes.size() - 1);
        }
        // Added before its children, which need its index and must come after it in the list.
        model.nodes.push_back(node);
        const int index = static_cast<int>(model.nodes.size() - 1);
        for (const auto& child : element.children("node")) ReadNode(child, index);
    }

    void AddSolids(MeshReader& reader, const pugi::xml_node& element) {
        reader.ReadSolids(element);
        for (const auto& use : element.children("use")) {
            const auto found = definitions.find(Required(use, "definition"));
            if (found == definitions.end())
                throw DescriptionError("model " + model.name + " uses an unknown definition \"" +
                                       use.attribute("definition").value() + "\"");
            // Definitions may use others in turn. The geometry is built again for each use, so two
            // nodes using one chair own separate vertices.
            AddSolids(reader, found->second);
        }
    }

    ModelData& model;
    std::map<std::string, pugi::xml_node> definitions;
};

} // namespace

ModelData ReadProps(const pugi::xml_node& root) {
    ModelData model;
    model.name = Required(root, "name");
    PropReader(model).Read(root);
    return model;
}

} // namespace ModelGen
