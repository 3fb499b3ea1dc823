/*
 * Writes small glTF texts into the test's data folder, reads them back through the model reader
 * and checks that each gives either a model or a reason for refusing it. One builder makes the
 * same one-triangle document every time, so a case differs just in its index bytes or in the index
 * count it claims. The last test asks the library for a model by name and checks the logged error
 * instead.
 */
#include "engine/model/ModelLibrary.h"
#include "engine/model/ModelReader.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace Engine;
using ::testing::HasSubstr;

namespace {

class ModelReaderTest : public Testing::EngineTest {
protected:
    // The temporary stream is flushed and closed at the end of its statement, so the text is on
    // disk before the path is handed to the reader.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto file = dataDir / name;
        std::ofstream(file) << text;
        return file;
    }
};

// One triangle: three positions (36 bytes) then three 32-bit indices; the index accessor may claim
// more than the buffer holds.
std::string Triangle(const std::string& indicesBase64, int indexCount = 3) {
    // 36 bytes are a multiple of three, so this base64 needs no padding and the index text can
    // follow it directly. Twelve index bytes then give the 48 declared in `byteLength`.
    const std::string positions = "AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA";
    return R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
      "nodes":[{"name":"Piece","mesh":0}],
      "meshes":[{"name":"Piece","primitives":[{"attributes":{"POSITION":0},"indices":1}]}],
      "buffers":[{"byteLength":48,"uri":"data:application/octet-stream;base64,)" + positions + indicesBase64 + R"("}],
      "bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},
                     {"buffer":0,"byteOffset":36,"byteLength":12}],
      "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},
                   {"bufferView":1,"componentType":5125,"count":)" + std::to_string(indexCount) +
           R"(,"type":"SCALAR"}]})";
}

TEST_F(ModelReaderTest, ReadsAWellFormedTriangle) {
    // Indices 0, 1, 2.
    const auto result = ModelReader::Read(Write("good.gltf", Triangle("AAAAAAEAAAACAAAA")), "good");
    ASSERT_TRUE(result.model) << result.reason;
    ASSERT_EQ(result.model->meshes.size(), 1u);
    EXPECT_EQ(result.model->meshes[0].primitives[0].indices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(result.model->meshes[0].primitives[0].positions[1], Vector3(1.f, 0.f, 0.f));
}

TEST_F(ModelReaderTest, RefusesBrokenFilesWithAReason) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        // Index 7 of three vertices.
        {"index past the vertices", Triangle("AAAAAAEAAAAHAAAA"), "vertices it does not have"},
        // Four indices declared in a view of three.
        {"accessor past its view", Triangle("AAAAAAEAAAACAAAA", 4), "triangles could not be read"},
        {"not a model", "this is not glTF", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file, so a reader that kept results by path would show
        // here.
        const auto result = ModelReader::Read(Write("broken.gltf", c.text), "broken");
        EXPECT_FALSE(result.model);
        EXPECT_FALSE(result.reason.empty());
        EXPECT_THAT(result.reason, HasSubstr(c.reason));
    }
}

TEST_F(ModelReaderTest, TheLibraryLogsAMissingOrUnsafeModelName) {
    // A name that climbs out of the folder gets the same message as one that is simply absent.
    for (const char* name : {"No Such Model", "../scenes/Pharmacy"}) {
        EXPECT_FALSE(ModelLibrary::Load(name)) << name;
        EXPECT_TRUE(logs.Contains("ModelLibrary::Load::There is no model named \"" + std::string(name) + "\".",
                                  LogLevel::Error))
            << name;
    }
}

} // namespace
