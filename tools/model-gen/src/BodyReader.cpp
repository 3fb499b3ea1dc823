/*
 * Turns a body description and its separate skeleton, face and clips files into a ModelData. Bones
 * come first: each becomes a node, a joint and a rest segment, already scaled to the body's height
 * and width. Solids are then weighted against those segments and gathered into one skinned mesh,
 * face shapes are measured on the finished vertices, and clips are resolved against the nodes by
 * name. Each step uses what the one before left in the model, so their order is fixed.
 */
#include "BodyReader.h"

#include "Attributes.h"
#include "MeshReader.h"
#include "SkinWeights.h"

#include <map>

namespace ModelGen {

namespace {

// The caller owns the document because the returned node is only a handle into it and must not
// outlive it.
pugi::xml_node Load(pugi::xml_document& document, const std::filesystem::path& file, const char* root) {
    const auto result = document.load_file(file.c_str());
    if (!result) throw DescriptionError(file.string() + ": " + result.description());
    const auto element = document.child(root);
    if (!element) throw DescriptionError(file.string() + ": no <" + root + "> element");
    return element;
}

class BodyReader {
public:
    BodyReader(ModelData& model, const pugi::xml_node& body, const std::filesystem::path& folder)
        : model(model), body(body), folder(folder) {}

    void Read() {
        for (const auto& material : body.children("material"))
            model.materials.push_back(Material{Required(material, "name"), Colour(material, "colour")});
        pugi::xml_document skeletonFile;
        const auto skeleton = Load(skeletonFile, folder / Required(body, "skeleton"), "skeleton");
        const float referenceHeight = Number(skeleton, "height", 1.75f);
        // A body of 1.8 on a 1.75 skeleton gives 1.029. With width 1.1 the scale is about (1.131,
        // 1.029, 1.029), so width alters x alone.
        const float factor = Number(body, "height", referenceHeight) / referenceHeight;
        scale = glm::vec3(factor * Number(body, "width", 1.f), factor, factor);
        for (const auto& bone : skeleton.children("bone")) ReadBone(bone, -1, glm::vec3(0.f));
        ReadMesh(skeleton);
        ReadClips();
    }

private:
    // A joint of the skin, so that the engine gives it an object that moves with its parent.
    int AddJoint(const pugi::xml_node& element, int parent, glm::vec3 rest) {
        // `rest` arrives as the parent's rest position in model space and leaves as this joint's
        // own. Joints keep the default rotation, so adding translations is enough.
        Node node;
        node.name = Required(element, "name");
        node.parent = parent;
        node.translation = Vector(element, "at", glm::vec3(0.f)) * scale;
        model.nodes.push_back(node);
        const int index = static_cast<int>(model.nodes.size() - 1);
        model.joints.push_back(index);
        rest += node.translation;
        // Pushed in step with model.joints, so entry i of both describes the same joint.
        bones.push_back(Bone{node.name, rest, rest + Vector(element, "tip", glm::vec3(0.f)) * scale});
        return index;
    }

    void ReadBone(const pugi::xml_node& element, int parent, glm::vec3 parentRest) {
        const int index = AddJoint(element, parent, parentRest);
        // Kept as an index, since the recursion below grows `bones` and would invalidate a
        // reference.
        const std::size_t boneIndex = bones.size() - 1;
        const glm::vec3 rest = bones[boneIndex].head;
        bool firstChild = true;
        for (const auto& child : element.children("bone")) {
            // The first child bone decides where this one ends, replacing any `tip`. With a head
            // at y 0.95 and a first child at 0.1 above it, the tail is at 1.05 before scaling.
            if (firstChild) bones[boneIndex].tail = rest + Vector(child, "at", glm::vec3(0.f)) * scale;
            firstChild = false;
            ReadBone(child, index, rest);
        }
        // Mount points carry what a character wears; no solid is weighted to them.
        for (const auto& mount : element.children("mount")) AddJoint(mount, index, rest);
    }

    void ReadMesh(const pugi::xml_node& skeleton) {
        Mesh mesh;
        mesh.name = "Body";
        MeshReader reader(model, mesh, scale);
        const SkinWeights weights(bones);
        const auto addSolids = [&](const pugi::xml_node& holder) {
            for (const auto& solid : holder.children()) {
                if (!MeshReader::IsSolid(solid)) continue;
                const auto chosen = weights.Choose(Required(solid, "bones"));
                // Read one solid at a time so each has its own bones.
                pugi::xml_document single;
                // ReadSolids takes every solid under a parent, so a wrapper holding a single copy
                // keeps `chosen` from reaching its siblings.
                single.append_child("solids").append_copy(solid);
                reader.ReadSolids(single.first_child(), [&](Vertex& vertex) {
                    // Scaled before weighing, because the bone segments are already in scaled
                    // space.
                    vertex.position *= scale;
                    weights.Weigh(vertex, chosen);
                });
            }
        };
        addSolids(skeleton.child("solids"));
        addSolids(body.child("extra"));
        pugi::xml_document faceFile;
        // Shapes hold one offset per existing vertex, so all solids must be in the mesh by now.
        reader.ReadShapes(Load(faceFile, folder / Required(body, "face"), "face"));
        model.meshes.push_back(std::move(mesh));
        Node node;
        node.name = "Body";
        // The model starts empty and this is its only mesh, hence index 0. The node follows the
        // joints and is not one itself.
        node.mesh = 0;
        node.skinned = true;
        model.nodes.push_back(node);
    }

    void ReadClips() {
        pugi::xml_document clipsFile;
        const auto clips = Load(clipsFile, folder / Required(body, "clips"), "clips");
        std::map<std::string, int> nodeByName;
        // When names repeat, the later node wins.
        for (std::size_t i = 0; i < model.nodes.size(); ++i) nodeByName[model.nodes[i].name] = static_cast<int>(i);
        for (const auto& element : clips.children("clip")) {
            Clip clip;
            clip.name = Required(element, "name");
            const float length = Number(element, "length", 1.f);
            // Keyed by node and kind, so changes to one bone spread over several keys gather in
            // one channel.
            std::map<std::pair<int, bool>, Channel> channels;
            for (const auto& key : element.children("key")) {
                const float time = Number(key, "time", 0.f);
                for (const auto& change : key.children()) {
                    const bool turn = std::string(change.name()) == "turn";
                    const auto found = nodeByName.find(Required(change, "bone"));
                    if (found == nodeByName.end())
                        throw DescriptionError("clip " + clip.name + " moves an unknown bone " +
                                               change.attribute("bone").value());
                    Channel& channel = channels[{found->second, turn}];
                    channel.node = found->second;
                    channel.rotation = turn;
                    // Times are kept in file order; Close takes the first as earliest and the last
                    // as latest, so keys must be listed in rising time.
                    channel.times.push_back(time);
                    if (turn) {
                        const glm::quat q = Rotation(change, "by");
                        channel.values.emplace_back(q.x, q.y, q.z, q.w);
                    } else {
                        const glm::vec3 rest = model.nodes[found->second].translation;
                        // An animated translation replaces the node's own, so the offset is added
                        // to rest: 0.95 moved by -0.05 is stored as 0.90 at scale 1.
                        channel.values.emplace_back(rest + Vector(change, "by", glm::vec3(0.f)) * scale, 0.f);
                    }
                }
            }
            for (const auto& event : element.children("event"))
                clip.events.push_back({Number(event, "time", 0.f), Required(event, "function")});
            const bool loop = element.attribute("loop").as_bool();
            for (auto& [key, channel] : channels) {
                Close(channel, length, loop);
                clip.channels.push_back(std::move(channel));
            }
            model.clips.push_back(std::move(clip));
        }
    }

    // Every channel spans the whole clip; a loop's returns to where it began.
    static void Close(Channel& channel, float length, bool loop) {
        // Keys A at 0.25 and B at 0.75 in a looping clip of length 1 become B, A, B, B at 0, 0.25,
        // 0.75 and 1. Without the loop they become A, A, B, B. The start is filled first so that
        // the end can copy it.
        if (channel.times.front() > 0.f) {
            channel.times.insert(channel.times.begin(), 0.f);
            channel.values.insert(channel.values.begin(), loop ? channel.values.back() : channel.values.front());
        }
        if (channel.times.back() < length) {
            channel.times.push_back(length);
            channel.values.push_back(loop ? channel.values.front() : channel.values.back());
        }
    }

    ModelData& model;
    pugi::xml_node body;
    std::filesystem::path folder;
    glm::vec3 scale{1.f};
    std::vector<Bone> bones;
};

} // namespace

ModelData ReadBody(const pugi::xml_node& root, const std::filesystem::path& folder) {
    ModelData model;
    // Set before reading, as error texts raised by MeshReader quote the model's name.
    model.name = Required(root, "name");
    BodyReader(model, root, folder).Read();
    return model;
}

} // namespace ModelGen
