/*
 * Converts a ModelData into a tinygltf model and saves it. All numeric data goes through Builder,
 * which appends it to a single buffer and hands back accessor indices for primitives, skin and
 * animations to refer to. Nodes, materials and joints keep their ModelData indices, so references
 * between them are copied across without translation. The functions share the output model through
 * the Builder, which has to exist before any of them runs.
 */
#include "GltfWriter.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <cstring>

namespace ModelGen {

namespace {

class Builder {
public:
    // Creates buffer 0, which every view refers to and which WriteGltf names at the end.
    explicit Builder(tinygltf::Model& out) : out(out) { out.buffers.emplace_back(); }

    // A view and accessor over `count` elements of `components` numbers each.
    template <typename T>
    int Add(const std::vector<T>& data, int componentType, int type, std::size_t count, int target = 0) {
        // glTF wants accessor data aligned to its component size, and four bytes covers the widest
        // type used here. The offset below must be taken after this padding and before the new
        // bytes go in.
        auto& bytes = out.buffers[0].data;
        while (bytes.size() % 4) bytes.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = bytes.size();
        view.byteLength = data.size() * sizeof(T);
        // Vertex and index data pass a target; matrices and animation data leave it at 0.
        view.target = target;
        const auto* raw = reinterpret_cast<const unsigned char*>(data.data());
        bytes.insert(bytes.end(), raw, raw + view.byteLength);
        out.bufferViews.push_back(view);
        tinygltf::Accessor accessor;
        accessor.bufferView = static_cast<int>(out.bufferViews.size() - 1);
        accessor.componentType = componentType;
        accessor.type = type;
        // Counts elements, not numbers: ten vectors are 30 floats and 120 bytes, but a count of
        // 10.
        accessor.count = count;
        out.accessors.push_back(accessor);
        return static_cast<int>(out.accessors.size() - 1);
    }

    int AddVec3(const std::vector<glm::vec3>& values, bool bounds) {
        std::vector<float> flat;
        // Starting limits lie beyond any expected coordinate, so the first value replaces both.
        glm::vec3 low(1e30f), high(-1e30f);
        for (const auto& v : values) {
            flat.insert(flat.end(), {v.x, v.y, v.z});
            low = glm::min(low, v);
            high = glm::max(high, v);
        }
        const int index = Add(flat, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, values.size(),
                              TINYGLTF_TARGET_ARRAY_BUFFER);
        // glTF requires min and max on position accessors, morph target positions included. An
        // empty list has no bounds to give.
        if (bounds && !values.empty()) {
            out.accessors[index].minValues = {low.x, low.y, low.z};
            out.accessors[index].maxValues = {high.x, high.y, high.z};
        }
        return index;
    }

    tinygltf::Model& out;
};

// `p` selects the primitive and also its offsets inside each shape, so the mesh and its
// shapeOffsets must list primitives in the same order.
tinygltf::Primitive WritePrimitive(Builder& builder, const Mesh& mesh, std::size_t p, bool skinned) {
    const Primitive& source = mesh.primitives[p];
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = source.material;
    std::vector<glm::vec3> positions, normals;
    std::vector<std::uint16_t> joints;
    std::vector<float> weights;
    // Interleaved vertices are split into one array per attribute, all in vertex order, so an
    // index means the same vertex in each.
    for (const auto& v : source.vertices) {
        positions.push_back(v.position);
        normals.push_back(v.normal);
        joints.insert(joints.end(), v.joints.begin(), v.joints.end());
        weights.insert(weights.end(), {v.weights.x, v.weights.y, v.weights.z, v.weights.w});
    }
    const std::size_t count = source.vertices.size();
    primitive.attributes["POSITION"] = builder.AddVec3(positions, true);
    primitive.attributes["NORMAL"] = builder.AddVec3(normals, false);
    if (skinned) {
        // These numbers are positions in the skin's joint list, not node indices.
        primitive.attributes["JOINTS_0"] = builder.Add(joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                                       TINYGLTF_TYPE_VEC4, count, TINYGLTF_TARGET_ARRAY_BUFFER);
        primitive.attributes["WEIGHTS_0"] = builder.Add(weights, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC4,
                                                        count, TINYGLTF_TARGET_ARRAY_BUFFER);
    }
    primitive.indices = builder.Add(source.indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR,
                                    source.indices.size(), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    // Targets follow the order of the mesh's shapes, which the weights and targetNames in
    // WriteMeshes share. The values are displacements from the base position, not positions.
    for (const auto& shape : mesh.shapeOffsets)
        primitive.targets.push_back({{"POSITION", builder.AddVec3(shape[p], true)}});
    return primitive;
}

void WriteMeshes(Builder& builder, const ModelData& model) {
    for (const auto& mesh : model.meshes) {
        // Decided for the model as a whole: once it has joints, each mesh gets joint and weight
        // attributes.
        const bool skinned = !model.joints.empty();
        tinygltf::Mesh out;
        out.name = mesh.name;
        for (std::size_t p = 0; p < mesh.primitives.size(); ++p)
            out.primitives.push_back(WritePrimitive(builder, mesh, p, skinned));
        if (!mesh.shapeNames.empty()) {
            // One weight per shape, all zero, so the mesh starts undeformed.
            out.weights.assign(mesh.shapeNames.size(), 0.0);
            tinygltf::Value::Array names;
            for (const auto& name : mesh.shapeNames) names.emplace_back(name);
            out.extras = tinygltf::Value(tinygltf::Value::Object{{"targetNames", tinygltf::Value(names)}});
        }
        builder.out.meshes.push_back(out);
    }
}

void WriteNodes(Builder& builder, const ModelData& model) {
    auto& out = builder.out;
    tinygltf::Scene scene;
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const Node& source = model.nodes[i];
        tinygltf::Node node;
        node.name = source.name;
        node.translation = {source.translation.x, source.translation.y, source.translation.z};
        // glTF stores a quaternion as x, y, z, w, whereas glm's constructor takes w first.
        node.rotation = {source.rotation.x, source.rotation.y, source.rotation.z, source.rotation.w};
        node.scale = {source.scale.x, source.scale.y, source.scale.z};
        // Stays -1 for a node without a mesh, which tinygltf also reads as none.
        node.mesh = source.mesh;
        // WriteSkin adds at most one skin, so its index is 0.
        if (source.skinned) node.skin = 0;
        out.nodes.push_back(node);
        if (source.parent < 0)
            scene.nodes.push_back(static_cast<int>(i));
        else
            out.nodes[source.parent].children.push_back(static_cast<int>(i));
    }
    out.scenes.push_back(scene);
    out.defaultScene = 0;
}

// Multiplies local transforms up the parent chain until a node without a parent. Each local matrix
// scales first, then rotates, then translates, as glTF defines it.
glm::mat4 RestWorld(const ModelData& model, int node) {
    const Node& n = model.nodes[node];
    const glm::mat4 local = glm::translate(glm::mat4(1.f), n.translation) * glm::mat4_cast(n.rotation) *
                            glm::scale(glm::mat4(1.f), n.scale);
    return n.parent < 0 ? local : RestWorld(model, n.parent) * local;
}

void WriteSkin(Builder& builder, const ModelData& model) {
    if (model.joints.empty()) return;
    tinygltf::Skin skin;
    skin.name = model.name;
    skin.joints = model.joints;
    skin.skeleton = model.joints.front();
    std::vector<float> inverses;
    for (const int joint : model.joints) {
        // Takes a vertex from model space at rest into the joint's own space. For an unrotated
        // joint at y 0.95, a vertex at y 1.0 becomes 0.05, which then follows the joint wherever
        // it moves.
        const glm::mat4 inverse = glm::inverse(RestWorld(model, joint));
        // glm matrices are stored by column, the layout glTF expects, so the 16 floats are copied
        // as they lie.
        inverses.insert(inverses.end(), glm::value_ptr(inverse), glm::value_ptr(inverse) + 16);
    }
    skin.inverseBindMatrices =
        builder.Add(inverses, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4, model.joints.size());
    builder.out.skins.push_back(skin);
}

void WriteClips(Builder& builder, const ModelData& model) {
    for (const auto& clip : model.clips) {
        tinygltf::Animation animation;
        animation.name = clip.name;
        for (const auto& channel : clip.channels) {
            tinygltf::AnimationSampler sampler;
            sampler.input = builder.Add(channel.times, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR,
                                        channel.times.size());
            // glTF requires bounds on key times. First and last serve as min and max only because
            // the times rise.
            builder.out.accessors[sampler.input].minValues = {channel.times.front()};
            builder.out.accessors[sampler.input].maxValues = {channel.times.back()};
            std::vector<float> values;
            for (const auto& v : channel.values) {
                values.insert(values.end(), {v.x, v.y, v.z});
                // Translations carry an unused fourth number, which is left out to match VEC3.
                if (channel.rotation) values.push_back(v.w);
            }
            sampler.output = builder.Add(values, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                         channel.rotation ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3,
                                         channel.values.size());
            sampler.interpolation = "LINEAR";
            animation.samplers.push_back(sampler);
            tinygltf::AnimationChannel target;
            // Sampler indices count within this animation, not across the file.
            target.sampler = static_cast<int>(animation.samplers.size() - 1);
            target.target_node = channel.node;
            target.target_path = channel.rotation ? "rotation" : "translation";
            animation.channels.push_back(target);
        }
        // glTF animations have no events of their own, so they travel as an extra, written only
        // when there are any.
        if (!clip.events.empty()) {
            tinygltf::Value::Array events;
            for (const auto& event : clip.events)
                events.emplace_back(tinygltf::Value::Object{{"time", tinygltf::Value(static_cast<double>(event.time))},
                                                            {"function", tinygltf::Value(event.function)}});
            animation.extras = tinygltf::Value(tinygltf::Value::Object{{"events", tinygltf::Value(std::move(events))}});
        }
        builder.out.animations.push_back(animation);
    }
}

} // namespace

std::string WriteGltf(const ModelData& model, const std::filesystem::path& file) {
    tinygltf::Model out;
    out.asset.version = "2.0";
    out.asset.generator = "velmora-model-gen";
    for (const auto& material : model.materials) {
        tinygltf::Material m;
        m.name = material.name;
        m.pbrMetallicRoughness.baseColorFactor = {material.colour.r, material.colour.g, material.colour.b,
                                                  material.colour.a};
        m.pbrMetallicRoughness.metallicFactor = 0.0;
        m.pbrMetallicRoughness.roughnessFactor = 0.8;
        // Left at the default opaque mode, a renderer would ignore the alpha.
        if (material.colour.a < 1.f) m.alphaMode = "BLEND";
        out.materials.push_back(m);
    }
    Builder builder(out);
    WriteMeshes(builder, model);
    WriteNodes(builder, model);
    WriteSkin(builder, model);
    WriteClips(builder, model);
    out.buffers[0].name = model.name;
    tinygltf::TinyGLTF writer;
    // The flags leave images unembedded, embed the buffer, skip pretty printing and choose text
    // over binary.
    if (!writer.WriteGltfSceneToFile(&out, file.string(), false, true, false, false))
        return "could not write " + file.string();
    return "";
}

} // namespace ModelGen
