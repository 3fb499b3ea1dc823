/*
 * Reads the numbers behind a glTF accessor into flat vectors. Walk resolves accessor, buffer view
 * and buffer, refuses before its first callback, and otherwise hands out components in element
 * order; Number decodes each one to double. Floats and Integers narrow that double, and Vectors
 * groups the result of Floats by three. An empty result stands for a refused accessor as well as
 * for one with no elements.
 */
#include "engine/model/GltfAccessor.h"

#include <tiny_gltf.h>

#include <cstring>

namespace Engine {

namespace {

// Calls `take(pointer, componentType)` for each component, after checking every byte is there.
template <typename Take> bool Walk(const tinygltf::Model& model, int index, int width, Take take) {
    if (index < 0 || index >= static_cast<int>(model.accessors.size())) return false;
    const auto& accessor = model.accessors[static_cast<std::size_t>(index)];
    // `width` counts the numbers in one element, so a VEC3 accessor needs 3.
    if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != width) return false;
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(model.bufferViews.size())) return false;
    const auto& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) return false;
    const auto& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;
    const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    if (componentSize <= 0) return false;
    const std::size_t elementSize = static_cast<std::size_t>(componentSize) * static_cast<std::size_t>(width);
    // A byteStride of 0 means the elements are tightly packed.
    const std::size_t stride = view.byteStride ? view.byteStride : elementSize;
    // Leaves before `count - 1` below, which would wrap for an unsigned 0.
    if (accessor.count == 0) return true;
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs no padding after it: three 12-byte elements at stride 16 take 16 * 2
    // + 12 = 44 bytes, not 48.
    const std::size_t span = stride * (accessor.count - 1) + elementSize;
    if (accessor.byteOffset + span > view.byteLength || start + span > data.size() || start + span < start) return false;
    for (std::size_t e = 0; e < accessor.count; ++e)
        for (int c = 0; c < width; ++c)
            take(data.data() + start + e * stride + static_cast<std::size_t>(c * componentSize), accessor);
    return true;
}

template <typename T> T Read(const unsigned char* at) {
    T value;
    // Copied bytewise, as offsets and stride may leave `at` unaligned for T.
    std::memcpy(&value, at, sizeof(T));
    return value;
}

// double holds every 32-bit integer exactly, which float would not. A component type without a
// case gives 0.
double Number(const unsigned char* at, const tinygltf::Accessor& accessor) {
    const bool normalised = accessor.normalized;
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return Read<float>(at);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return normalised ? Read<std::uint8_t>(at) / 255.0 : Read<std::uint8_t>(at);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return normalised ? Read<std::uint16_t>(at) / 65535.0 : Read<std::uint16_t>(at);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return Read<std::uint32_t>(at);
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        // -128 / 127 falls just below -1, so it is raised to -1.
        return normalised ? std::max(Read<std::int8_t>(at) / 127.0, -1.0) : Read<std::int8_t>(at);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return normalised ? std::max(Read<std::int16_t>(at) / 32767.0, -1.0) : Read<std::int16_t>(at);
    default:
        return 0.0;
    }
}

} // namespace

std::vector<float> GltfAccessor::Floats(const tinygltf::Model& model, int accessor, int width) {
    std::vector<float> values;
    const bool whole = Walk(model, accessor, width, [&](const unsigned char* at, const tinygltf::Accessor& a) {
        values.push_back(static_cast<float>(Number(at, a)));
    });
    if (!whole) values.clear();
    return values;
}

std::vector<std::uint32_t> GltfAccessor::Integers(const tinygltf::Model& model, int accessor, int width) {
    std::vector<std::uint32_t> values;
    const bool whole = Walk(model, accessor, width, [&](const unsigned char* at, const tinygltf::Accessor& a) {
        const double number = Number(at, a);
        // Fractions are cut off and negatives become 0, so a normalised byte of 200 (about 0.78)
        // reads as 0.
        values.push_back(number > 0.0 ? static_cast<std::uint32_t>(number) : 0u);
    });
    if (!whole) values.clear();
    return values;
}

std::vector<Vector3> GltfAccessor::Vectors(const tinygltf::Model& model, int accessor) {
    const auto flat = Floats(model, accessor, 3);
    std::vector<Vector3> values;
    // Adding to i instead of subtracting from the size keeps an empty list from wrapping.
    for (std::size_t i = 0; i + 2 < flat.size(); i += 3) values.emplace_back(flat[i], flat[i + 1], flat[i + 2]);
    return values;
}

} // namespace Engine
