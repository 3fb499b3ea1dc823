// Makes a glTF model from a description: velmora-model-gen DESCRIPTION.xml OUTPUT.gltf
// The description is a <model> of rooms and furniture or a <body> of a character.
#include "Attributes.h"
#include "BodyReader.h"
#include "GltfWriter.h"
#include "PropReader.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velmora-model-gen DESCRIPTION.xml OUTPUT.gltf\n";
        return 2;
    }
    // Declared outside the try block so that the handler can name the file in its message.
    const std::filesystem::path description = argv[1];
    try {
        pugi::xml_document document;
        const auto result = document.load_file(description.c_str());
        // A load failure is thrown so that it shares the handler below, which adds the
        // description's path and returns 1.
        if (!result) throw ModelGen::DescriptionError(result.description());
        // The root is only a handle into the document, which must stay alive until the model has
        // been read.
        const auto root = document.document_element();
        const std::string kind = root.name();
        ModelGen::ModelData model;
        if (kind == "model")
            model = ModelGen::ReadProps(root);
        else if (kind == "body")
            model = ModelGen::ReadBody(root, description.parent_path());
        else
            throw ModelGen::DescriptionError("the root must be <model> or <body>, not <" + kind + ">");
        // Writing reports failure through a non-empty string rather than a DescriptionError, so it
        // is printed here, without the description's path.
        if (const auto error = ModelGen::WriteGltf(model, argv[2]); !error.empty()) {
            std::cerr << "velmora-model-gen: " << error << "\n";
            return 1;
        }
    } catch (const ModelGen::DescriptionError& error) {
        std::cerr << "velmora-model-gen: " << description.string() << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
