/*
 * Loads the generated models through ModelLibrary and checks what other code relies on: bone names
 * and paths, skin weights, the order of blend shapes, clip names and the places of room objects.
 * Nodes, meshes and parents are linked by index, with a negative number for none, so helpers cast
 * to an unsigned index after a check or on the promise of the caller. Room models are compared
 * with the scene files from the source tree.
 */
#include "engine/model/ModelLibrary.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <cmath>
#include <set>

using namespace Engine;

namespace {

class GeneratedModelsTest : public Testing::EngineTest {};

// The bones behaviour looks up by name: the head path, hands, legs and toes.
const char* const lookedUpBones[] = {
    "mixamorig:Hips",      "mixamorig:Spine",        "mixamorig:Spine1",       "mixamorig:Spine2",
    "mixamorig:Neck",      "mixamorig:Head",         "mixamorig:LeftShoulder", "mixamorig:LeftArm",
    "mixamorig:LeftForeArm", "mixamorig:LeftHand",   "mixamorig:LeftHandRing1", "mixamorig:RightShoulder",
    "mixamorig:RightArm",  "mixamorig:RightForeArm", "mixamorig:RightHand",    "mixamorig:LeftUpLeg",
    "mixamorig:LeftLeg",   "mixamorig:LeftFoot",     "mixamorig:LeftToeBase",  "mixamorig:RightUpLeg",
    "mixamorig:RightLeg",  "mixamorig:RightFoot",    "mixamorig:RightToeBase"};

// Climbs from the node to its root and joins the names on the way back, so a bone under the wrong
// parent shows up in the path. The node must be a valid index.
std::string PathOf(const ModelAsset& model, int node) {
    const auto& n = model.nodes[static_cast<std::size_t>(node)];
    return n.parent < 0 ? n.name : PathOf(model, n.parent) + "/" + n.name;
}

// Returns the mesh of the first skinned node as a reference into the model, so the caller must
// keep the model alive while using it.
const ModelAsset::Mesh& SkinnedMesh(const ModelAsset& model) {
    for (const auto& node : model.nodes)
        if (node.skinned) return model.meshes[static_cast<std::size_t>(node.mesh)];
    // An exception ends the test with this message, where a null reference could not be returned.
    throw std::runtime_error("no skinned mesh in " + model.name);
}

// Every vertex whose place a shape changes, by the name of no piece: counted per primitive material.
int MovedVertices(const ModelAsset::Mesh& mesh, int shape) {
    // Offsets up to 1e-6 count as no movement, so rounding noise does not make an empty shape look
    // used.
    int moved = 0;
    for (const auto& primitive : mesh.primitives)
        for (const auto& offset : primitive.shapeOffsets[static_cast<std::size_t>(shape)])
            if (glm::length(offset) > 1e-6f) ++moved;
    return moved;
}

TEST_F(GeneratedModelsTest, EveryBodyHasTheSkeletonSkinShapesAndClipsBehaviourUses) {
    for (const char* name : {"Male", "Female", "Older", "Child", "Narrator"}) {
        // Adds the body's name to failures further down, which would otherwise not say which model
        // broke.
        SCOPED_TRACE(name);
        const auto model = ModelLibrary::Load(name);
        ASSERT_TRUE(model);
        // Built from the skin's joints rather than from the nodes: a bone that exists as a node
        // but does not belong to the skin must fail.
        std::set<std::string> joints;
        for (const int joint : model->joints) joints.insert(model->nodes[static_cast<std::size_t>(joint)].name);
        for (const char* bone : lookedUpBones) EXPECT_TRUE(joints.count(bone)) << bone;
        EXPECT_EQ(PathOf(*model, model->FindNode("mixamorig:Head")),
                  "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:Neck/mixamorig:Head");
        EXPECT_EQ(PathOf(*model, model->FindNode("mixamorig:LeftHand")),
                  "mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/mixamorig:Spine2/mixamorig:LeftShoulder/"
                  "mixamorig:LeftArm/mixamorig:LeftForeArm/mixamorig:LeftHand");

        const auto& mesh = SkinnedMesh(*model);
        bool someVertexHasFourBones = false;
        for (const auto& primitive : mesh.primitives) {
            // Weights are matched to positions by index, so the two lists must have the same
            // length.
            ASSERT_EQ(primitive.weights.size(), primitive.positions.size());
            for (std::size_t v = 0; v < primitive.weights.size(); ++v) {
                const glm::vec4 w = primitive.weights[v];
                // Weights that do not add up to 1 would pull the vertex towards or away from the
                // origin when skinned.
                ASSERT_NEAR(w.x + w.y + w.z + w.w, 1.f, 1e-4f);
                // One vertex with a real fourth weight is enough; it shows that the model uses the
                // full four influences.
                someVertexHasFourBones |= w.w > 0.01f;
            }
        }
        EXPECT_TRUE(someVertexHasFourBones);

        // Stops here if there are fewer, since index 35 is read below.
        ASSERT_GE(mesh.blendShapeCount(), 36);
        EXPECT_EQ(mesh.blendShapeNames[0], "eyeBlink_L");
        EXPECT_EQ(mesh.blendShapeNames[1], "eyeBlink_R");
        EXPECT_EQ(mesh.blendShapeNames[35], "mouthOpen");
        // Names alone prove little, so the three shapes named above must also move some vertices.
        for (const int shape : {0, 1, 35}) EXPECT_GT(MovedVertices(mesh, shape), 0) << shape;

        for (const char* clip : {"idle", "walk", "sit", "lie", "get_up", "cough", "fall", "happy", "sad", "angry",
                                 "FREE__injured_walk", "Walking Past Store"}) {
            const AnimationClip* found = model->FindClip(clip);
            ASSERT_TRUE(found) << clip;
            // A clip of zero length would be found by name and yet play nothing.
            EXPECT_GT(found->length, 0.f) << clip;
        }
    }
}

TEST_F(GeneratedModelsTest, BodiesDifferInSizeAndLook) {
    const auto headHeight = [](const char* name) {
        const auto model = ModelLibrary::Load(name);
        // Column 3 of a glm matrix is the translation, so this is the height of the head at rest.
        return model->RestMatrix(model->FindNode("mixamorig:Head"))[3].y;
    };
    EXPECT_LT(headHeight("Child"), headHeight("Female"));
    EXPECT_LT(headHeight("Female"), headHeight("Male"));
    const auto topColour = [](const char* name) {
        const auto model = ModelLibrary::Load(name);
        for (const auto& material : model->materials)
            if (material.name == "Top") return material.colour;
        // Transparent black stands for a model without a "Top" material; two such models compare
        // equal and fail the checks below.
        return Color(0.f, 0.f, 0.f, 0.f);
    };
    EXPECT_NE(topColour("Male"), topColour("Female"));
    EXPECT_NE(topColour("Older"), topColour("Child"));
}

TEST_F(GeneratedModelsTest, BlinkClosesTheEyelidsDownwards) {
    const auto model = ModelLibrary::Load("Male");
    const auto& mesh = SkinnedMesh(*model);
    // Indices 0 and 1 are eyeBlink_L and eyeBlink_R, as the first test pins.
    for (const int shape : {0, 1}) {
        // Starts at 0, so upward offsets are ignored and a shape that lifts the lid fails.
        float lowest = 0.f;
        for (const auto& primitive : mesh.primitives)
            for (const auto& offset : primitive.shapeOffsets[static_cast<std::size_t>(shape)])
                lowest = std::min(lowest, offset.y);
        EXPECT_LT(lowest, -0.02f) << shape;
    }
}

// Model nodes named as scene objects stand where those objects do, so what is drawn is what the
// world collides with and walks around.
void ExpectNodesAtSceneObjects(const ModelAsset& model, const std::filesystem::path& sceneFile, int atLeast) {
    // A failed ASSERT returns from this helper, not from the test that called it.
    pugi::xml_document scene;
    ASSERT_TRUE(scene.load_file(sceneFile.c_str()));
    int matched = 0;
    // Selects objects at any depth of the scene, as long as they carry a position.
    for (const auto& found : scene.select_nodes("//object[@position]")) {
        const auto object = found.node();
        const int node = model.FindNode(object.attribute("name").value());
        // Passes over objects without a model node, and nodes with a parent, whose position is
        // relative to that parent.
        if (node < 0 || model.nodes[static_cast<std::size_t>(node)].parent >= 0) continue;
        float x = 0, y = 0, z = 0;
        // sscanf returns the number of values read, so a position with fewer than three numbers
        // fails.
        ASSERT_EQ(std::sscanf(object.attribute("position").value(), "%f %f %f", &x, &y, &z), 3);
        EXPECT_NEAR(glm::distance(model.nodes[static_cast<std::size_t>(node)].position, Vector3(x, y, z)), 0.f, 1e-4f)
            << object.attribute("name").value();
        ++matched;
    }
    // Without a minimum the check would pass when no name matched at all.
    EXPECT_GE(matched, atLeast);
}

TEST_F(GeneratedModelsTest, RoomsMatchTheirScenesAndThePharmacyHasItsNumberedShelves) {
    const auto pharmacy = ModelLibrary::Load("Pharmacy");
    ASSERT_TRUE(pharmacy);
    ExpectNodesAtSceneObjects(*pharmacy, SourcePath("data/scenes/Pharmacy.xml"), 15);
    for (int shelf = 0; shelf < 10; ++shelf) {
        const int node = pharmacy->FindNode("Shelf_" + std::to_string(shelf));
        ASSERT_GE(node, 0) << shelf;
        // The shelf must have a mesh, as a bare node would satisfy the name check but draw
        // nothing.
        EXPECT_GE(pharmacy->nodes[static_cast<std::size_t>(node)].mesh, 0);
    }
    const auto ward = ModelLibrary::Load("Ward");
    ASSERT_TRUE(ward);
    ExpectNodesAtSceneObjects(*ward, SourcePath("data/scenes/Ward.xml"), 10);
}

TEST_F(GeneratedModelsTest, TheBlanketHasTheBedsThreeShapesInOrder) {
    const auto blanket = ModelLibrary::Load("HospitalBlanket");
    ASSERT_TRUE(blanket);
    const int mesh = blanket->FindMesh("GEO_HospitalBlanket");
    ASSERT_GE(mesh, 0);
    const auto& shapes = blanket->meshes[static_cast<std::size_t>(mesh)];
    // The order counts as well as the names, because shapes are addressed by index; the loop below
    // reads HeadRaise as index 0.
    EXPECT_THAT(shapes.blendShapeNames, ::testing::ElementsAre("HeadRaise", "Occupied", "OccupantSize"));
    // The head end (+x) rises most.
    float headEnd = 0.f, footEnd = 0.f;
    const auto& primitive = shapes.primitives.front();
    // Vertices in the middle, from -0.3 to 0.3, are left out, as the rise changes there between
    // the two ends.
    for (std::size_t v = 0; v < primitive.positions.size(); ++v) {
        const float rise = primitive.shapeOffsets[0][v].y;
        if (primitive.positions[v].x > 0.3f) headEnd = std::max(headEnd, rise);
        if (primitive.positions[v].x < -0.3f) footEnd = std::max(footEnd, rise);
    }
    EXPECT_GT(headEnd, 0.4f);
    // Compared exactly: no vertex of the foot end may rise, not even slightly.
    EXPECT_EQ(footEnd, 0.f);
    // The remaining props only have to load.
    for (const char* name : {"Bed", "Chair", "Curtain", "Door", "VitalsMonitor", "Alarm", "WalkingFrame"})
        EXPECT_TRUE(ModelLibrary::Load(name)) << name;
}

} // namespace
