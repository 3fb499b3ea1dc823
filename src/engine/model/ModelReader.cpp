/*
 * Converts a parsed glTF file into a ModelAsset, checking every index it stores for later use.
 * Read parses the file, then takes materials and meshes, then the node tree with skin and clips,
 * and last compares vertex joints with the skin. The file's node numbers are replaced by positions
 * in a parents-first list, and `placedAt` carries that mapping to the skin and the clips. Helpers
 * throw Failure for data that spoils the model, and Read turns it into a reason; lesser gaps are
 * filled with defaults or skipped.
 */
#include "engine/model/ModelReader.h"

#include "engine/model/GltfAccessor.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace Engine {

namespace {

// Thrown by the helpers here and caught in Read, so it does not leave this reader.
struct Failure {
    std::string reason;
};

// tinygltf leaves the vector empty when the file omits the value, hence the fallback.
Vector3 Vec3(const std::vector<double>& values, Vector3 fallback) {
    return values.size() == 3 ? Vector3(values[0], values[1], values[2]) : fallback;
}

// Declared ahead because ReadNodes calls it last, once the nodes and their mapping exist.
void ReadClips(const tinygltf::Model& source, ModelAsset& model, const std::vector<int>& placedAt);

// A clip's events are in its extras: {"events": [{"time": seconds, "function": name}, ...]}.
std::vector<AnimationEvent> ReadClipEvents(const tinygltf::Value& extras) {
    std::vector<AnimationEvent> events;
    // Having no events is normal and gives an empty list; a malformed entry below fails the whole
    // model.
    if (!extras.IsObject() || !extras.Has("events") || !extras.Get("events").IsArray()) return events;
    const tinygltf::Value& listed = extras.Get("events");
    for (std::size_t i = 0; i < listed.ArrayLen(); ++i) {
        const tinygltf::Value& event = listed.Get(static_cast<int>(i));
        if (!event.IsObject() || !event.Get("time").IsNumber() || !event.Get("function").IsString())
            throw Failure{"an animation event has no time or function"};
        events.push_back({static_cast<float>(event.Get("time").GetNumberAsDouble()),
                          event.Get("function").Get<std::string>(), {}});
    }
    return events;
}

void ReadNodes(const tinygltf::Model& source, ModelAsset& model) {
    // glTF lists nodes in any order; ours lists parents first, so walk the scenes' trees.
    std::vector<int> order;
    // Runs parallel to `order` and holds positions in `order`, not file numbers. If file node 1 is
    // the root and node 0 its child, `order` is {1, 0}, `parentOf` {-1, 0} and `placedAt` {1, 0}.
    std::vector<int> parentOf;
    const auto visit = [&](auto& self, int node, int parent) -> void {
        // The size test ends the recursion when children form a cycle, as `order` then outgrows
        // the number of nodes.
        if (node < 0 || node >= static_cast<int>(source.nodes.size()) || order.size() > source.nodes.size())
            throw Failure{"a node refers to a node that does not exist"};
        order.push_back(node);
        parentOf.push_back(parent);
        // Taken before the recursion, which makes `order` grow.
        const int placed = static_cast<int>(order.size() - 1);
        for (const int child : source.nodes[static_cast<std::size_t>(node)].children) self(self, child, placed);
    };
    if (source.scenes.empty()) throw Failure{"it has no scene"};
    // defaultScene is -1 when the file names none, and the first scene is used then. Nodes outside
    // the chosen scene are left out of the model.
    const auto& scene = source.scenes[static_cast<std::size_t>(std::max(source.defaultScene, 0))];
    for (const int root : scene.nodes) visit(visit, root, -1);
    // Stays -1 for nodes outside the scene, which the skin and clip code test for.
    std::vector<int> placedAt(source.nodes.size(), -1);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& n = source.nodes[static_cast<std::size_t>(order[i])];
        // A node reached by two paths would have two parents and no single place to map to.
        if (placedAt[static_cast<std::size_t>(order[i])] >= 0) throw Failure{"a node appears twice in the tree"};
        placedAt[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
        ModelAsset::Node node;
        node.name = n.name;
        node.parent = parentOf[i];
        node.position = Vec3(n.translation, Vector3(0.f));
        // glTF stores x, y, z, w while the constructor takes w first. Normalizing keeps rounding
        // in the file from adding scale to the rotation.
        if (n.rotation.size() == 4) node.rotation = glm::normalize(Quaternion(n.rotation[3], n.rotation[0], n.rotation[1], n.rotation[2]));
        node.scale = Vec3(n.scale, Vector3(1.f));
        // Meshes were read in file order, so the index holds in model.meshes as it stands; -1
        // means no mesh.
        if (n.mesh >= static_cast<int>(source.meshes.size())) throw Failure{"a node names a mesh that does not exist"};
        node.mesh = n.mesh;
        node.skinned = n.skin >= 0;
        model.nodes.push_back(node);
    }
    if (!source.skins.empty()) {
        // Only the first skin is used, though `skinned` is set for a node with any skin.
        const auto& skin = source.skins.front();
        for (const int joint : skin.joints) {
            if (joint < 0 || joint >= static_cast<int>(placedAt.size()) || placedAt[static_cast<std::size_t>(joint)] < 0)
                throw Failure{"the skin names a joint outside the scene"};
            // The values become our node positions, but the order stays the skin's, since vertices
            // refer to joints by their place in it.
            model.joints.push_back(placedAt[static_cast<std::size_t>(joint)]);
        }
        if (skin.inverseBindMatrices >= 0) {
            // Each matrix is 16 floats, column by column as glm expects, so joint 1 starts at
            // float 16. The count is checked against joints already filled in above.
            const auto values = GltfAccessor::Floats(source, skin.inverseBindMatrices, 16);
            if (values.size() != 16 * model.joints.size()) throw Failure{"the skin's bind matrices do not match its joints"};
            for (std::size_t i = 0; i < model.joints.size(); ++i)
                model.inverseBindMatrices.push_back(glm::make_mat4(values.data() + 16 * i));
        } else {
            // glTF takes missing bind matrices as identities.
            model.inverseBindMatrices.assign(model.joints.size(), glm::mat4(1.f));
        }
    }
    ReadClips(source, model, placedAt);
}

// Clips address nodes by their place in the file; `placedAt` maps that to ours.
void ReadClips(const tinygltf::Model& source, ModelAsset& model, const std::vector<int>& placedAt) {
    for (std::size_t i = 0; i < source.animations.size(); ++i) {
        const auto& animation = source.animations[i];
        AnimationClip clip;
        clip.name = animation.name;
        for (const auto& channel : animation.channels) {
            // A channel with no usable target or sampler is passed over, and the rest of the clip
            // is still read.
            if (channel.target_node < 0 || channel.target_node >= static_cast<int>(placedAt.size()) ||
                placedAt[static_cast<std::size_t>(channel.target_node)] < 0 || channel.sampler < 0 ||
                channel.sampler >= static_cast<int>(animation.samplers.size()))
                continue;
            AnimationClip::Channel out;
            // The channel keeps the node's name rather than its index, so it is matched to a bone
            // by name.
            out.bone = model.nodes[static_cast<std::size_t>(placedAt[static_cast<std::size_t>(channel.target_node)])].name;
            if (channel.target_path == "translation") out.path = AnimationClip::Path::Translation;
            else if (channel.target_path == "rotation") out.path = AnimationClip::Path::Rotation;
            else if (channel.target_path == "scale") out.path = AnimationClip::Path::Scale;
            else continue; // blend-shape weights are driven by components, not clips
            const auto& sampler = animation.samplers[static_cast<std::size_t>(channel.sampler)];
            out.times = GltfAccessor::Floats(source, sampler.input, 1);
            // A rotation key has four numbers, a translation or scale key three.
            const int width = out.path == AnimationClip::Path::Rotation ? 4 : 3;
            const auto values = GltfAccessor::Floats(source, sampler.output, width);
            // Needs exactly one value per key. Cubic spline samplers store three (two tangents and
            // the value), so two translation keys bring 18 floats instead of 6 and the channel is
            // skipped.
            if (out.times.empty() || values.size() != out.times.size() * static_cast<std::size_t>(width)) continue;
            for (std::size_t k = 0; k < out.times.size(); ++k) {
                // For three-number keys w stays 0; key 1 then comes from floats 3 to 5.
                glm::vec4 v(0.f);
                for (int c = 0; c < width; ++c) v[c] = values[k * static_cast<std::size_t>(width) + static_cast<std::size_t>(c)];
                out.values.push_back(v);
            }
            // glTF key times ascend, so the last is the latest; the clip lasts as long as its
            // longest kept channel.
            clip.length = std::max(clip.length, out.times.back());
            clip.channels.push_back(std::move(out));
        }
        clip.events = ReadClipEvents(animation.extras);
        model.clips.push_back(std::move(clip));
    }
}

// Builds one primitive whose per-vertex lists all match the number of positions, apart from joints
// and weights, which stay empty when unskinned. Missing positions or bad indices fail the model,
// while missing normals or shape offsets are filled in.
ModelAsset::Primitive ReadPrimitive(const tinygltf::Model& source, const tinygltf::Primitive& primitive) {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw Failure{"a mesh is not made of triangles"};
    const auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end()) throw Failure{"a mesh has no positions"};
    ModelAsset::Primitive out;
    // An index of -1, for no material, passes and is kept.
    if (primitive.material >= static_cast<int>(source.materials.size())) throw Failure{"a mesh names a material that does not exist"};
    out.material = primitive.material;
    out.positions = GltfAccessor::Vectors(source, position->second);
    if (out.positions.empty()) throw Failure{"a mesh's positions could not be read"};
    const std::size_t count = out.positions.size();
    if (const auto normal = primitive.attributes.find("NORMAL"); normal != primitive.attributes.end())
        out.normals = GltfAccessor::Vectors(source, normal->second);
    // Absent or miscounted normals are replaced by straight up for every vertex.
    if (out.normals.size() != count) out.normals.assign(count, Vector3(0.f, 1.f, 0.f));
    const auto joints = primitive.attributes.find("JOINTS_0");
    const auto weights = primitive.attributes.find("WEIGHTS_0");
    // Joints and weights are of use only together, so one without the other leaves the primitive
    // unskinned.
    if (joints != primitive.attributes.end() && weights != primitive.attributes.end()) {
        const auto jointValues = GltfAccessor::Integers(source, joints->second, 4);
        const auto weightValues = GltfAccessor::Floats(source, weights->second, 4);
        if (jointValues.size() != 4 * count || weightValues.size() != 4 * count)
            throw Failure{"a mesh's joints or weights do not match its vertices"};
        for (std::size_t v = 0; v < count; ++v) {
            std::array<std::uint16_t, 4> j{};
            glm::vec4 w(0.f);
            for (std::size_t c = 0; c < 4; ++c) {
                // glTF joint indices are at most 16 bits wide, so the cast loses nothing; their
                // range is checked later in CheckJoints.
                j[c] = static_cast<std::uint16_t>(jointValues[4 * v + c]);
                w[static_cast<int>(c)] = weightValues[4 * v + c];
            }
            out.joints.push_back(j);
            out.weights.push_back(w);
        }
    }
    if (primitive.indices >= 0) {
        const auto indices = GltfAccessor::Integers(source, primitive.indices, 1);
        if (indices.empty()) throw Failure{"a mesh's triangles could not be read"};
        for (const auto index : indices) {
            // Checked here because drawing would use the index to fetch a vertex.
            if (index >= count) throw Failure{"a mesh's triangles refer to vertices it does not have"};
            out.indices.push_back(static_cast<std::uint32_t>(index));
        }
    } else {
        // Without indices the vertices are already in triangle order, so they are numbered 0, 1, 2
        // and on.
        for (std::size_t v = 0; v < count; ++v) out.indices.push_back(static_cast<std::uint32_t>(v));
    }
    for (const auto& target : primitive.targets) {
        const auto offsets = target.find("POSITION");
        std::vector<Vector3> values;
        if (offsets != target.end()) values = GltfAccessor::Vectors(source, offsets->second);
        // A target without usable positions becomes one that moves nothing. Dropping it would
        // shift the numbers of the shapes after it.
        if (values.size() != count) values.assign(count, Vector3(0.f));
        out.shapeOffsets.push_back(std::move(values));
    }
    return out;
}

// Materials and meshes keep their file order, so the indices that primitives and nodes hold need
// no mapping.
void ReadMeshes(const tinygltf::Model& source, ModelAsset& model) {
    for (const auto& material : source.materials) {
        ModelAsset::Material out;
        out.name = material.name;
        const auto& c = material.pbrMetallicRoughness.baseColorFactor;
        if (c.size() == 4) out.colour = Color(static_cast<float>(c[0]), static_cast<float>(c[1]),
                                                static_cast<float>(c[2]), static_cast<float>(c[3]));
        // The other glTF modes, OPAQUE and MASK, both count as solid.
        out.blend = material.alphaMode == "BLEND";
        model.materials.push_back(out);
    }
    for (const auto& mesh : source.meshes) {
        ModelAsset::Mesh out;
        out.name = mesh.name;
        for (const auto& primitive : mesh.primitives) out.primitives.push_back(ReadPrimitive(source, primitive));
        std::size_t shapes = 0;
        for (const auto& primitive : out.primitives) shapes = std::max(shapes, primitive.shapeOffsets.size());
        // Primitives with fewer shapes get zero offsets, so one shape index is valid in every
        // primitive of the mesh.
        for (auto& primitive : out.primitives)
            primitive.shapeOffsets.resize(shapes, std::vector<Vector3>(primitive.positions.size(), Vector3(0.f)));
        if (mesh.extras.Has("targetNames")) {
            const auto& names = mesh.extras.Get("targetNames");
            for (std::size_t i = 0; i < names.ArrayLen(); ++i) out.blendShapeNames.push_back(names.Get(static_cast<int>(i)).Get<std::string>());
        }
        // Makes one name per shape, cutting surplus names and filling gaps by number: three shapes
        // with only "smile" named become "smile", "shape 1" and "shape 2".
        out.blendShapeNames.resize(shapes);
        for (std::size_t i = 0; i < shapes; ++i)
            if (out.blendShapeNames[i].empty()) out.blendShapeNames[i] = "shape " + std::to_string(i);
        model.meshes.push_back(std::move(out));
    }
}

// Skinning indexes the skin's joints with these; one past the end would read beyond the palette.
void CheckJoints(const ModelAsset& model) {
    // With 20 joints, index 19 passes and 20 fails. All four slots count, whatever their weight,
    // and without a skin any vertex with joints fails.
    for (const auto& mesh : model.meshes)
        for (const auto& primitive : mesh.primitives)
            for (const auto& joints : primitive.joints)
                for (const auto joint : joints)
                    if (joint >= model.joints.size()) throw Failure{"a vertex is weighted to a joint the skin does not have"};
}

} // namespace

ModelReader::Result ModelReader::Read(const std::filesystem::path& file, const std::string& name) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model source;
    std::string error;
    std::string warning;
    const bool binary = file.extension() == ".glb";
    const bool loaded = binary ? loader.LoadBinaryFromFile(&source, &error, &warning, file.string())
                               : loader.LoadASCIIFromFile(&source, &error, &warning, file.string());
    if (!loaded) return {nullptr, error.empty() ? "it could not be read" : error};
    auto model = std::make_shared<ModelAsset>();
    model->name = name;
    try {
        // CheckJoints must come last, as it compares the vertices from ReadMeshes with the joints
        // from ReadNodes.
        ReadMeshes(source, *model);
        ReadNodes(source, *model);
        CheckJoints(*model);
    } catch (const Failure& failure) {
        // The half-filled model is dropped here, so a caller gets a complete one or none.
        return {nullptr, failure.reason};
    }
    return {model, ""};
}

} // namespace Engine
