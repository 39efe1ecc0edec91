/*
 * Turns a glTF accessor into a list of four-number elements, checking indices and byte ranges
 * before it reads. `ReadAccessor` works out the number format and hands it to `ReadView`, which
 * bounds the whole span against the buffer and then decodes it number by number through
 * `ReadNumber`. A sparse accessor goes through `ReadView` twice more, for the places and for their
 * replacements, which are then written over the base list. Bad data ends in a `FormatError`, not
 * in a partly filled list.
 */
#include "platform/render/gltf_accessor.h"

#include <cstring>

namespace Platform::Gltf {
namespace {

// 4,194,304 elements. An accessor without a buffer view is allocated from its count alone, so
// there is no data to bound it.
constexpr std::size_t MOST_ELEMENTS = 1 << 22;

struct Format {
    int componentType, components;
    bool normalized = false;
};

template <class T>
double Read(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied instead of cast, since the bytes need not be aligned for `T`.
    std::memcpy(&value, bytes, sizeof value);
    // A normalized integer is divided by its type's maximum, so an unsigned byte of 51 becomes
    // 0.2. Floats ignore the flag.
    return normalized && std::is_integral_v<T> ? double(value) / std::numeric_limits<T>::max() : double(value);
}

double ReadNumber(const unsigned char* bytes, Format format) {
    switch (format.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Read<std::int8_t>(bytes, format.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<std::uint8_t>(bytes, format.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Read<std::int16_t>(bytes, format.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<std::uint16_t>(bytes, format.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<std::uint32_t>(bytes, format.normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(bytes, format.normalized);
        default: throw FormatError("the mesh has numbers of an unknown kind");
    }
}

std::vector<glm::dvec4> ReadView(const tinygltf::Model& model, int viewIndex, std::size_t offset, std::size_t count,
                                 Format format) {
    const int numberSize = tinygltf::GetComponentSizeInBytes(format.componentType);
    // The library's lookups give a negative number for an unknown type, hence the lower limits.
    // More than four components, as in a 3 by 3 matrix, would not fit a `dvec4`.
    if (count > MOST_ELEMENTS || numberSize < 1 || format.components < 1 || format.components > 4) {
        throw FormatError("the mesh has a list that cannot be read");
    }
    std::vector<glm::dvec4> elements(count, {0, 0, 0, 1});
    // Without a view the defaults stand, and a sparse accessor can write over them. An empty list
    // must leave here, because `count - 1` below would wrap round.
    if (viewIndex < 0 || count == 0) return elements;

    const tinygltf::BufferView& view = At(model.bufferViews, viewIndex);
    const std::vector<unsigned char>& data = At(model.buffers, view.buffer).data;
    // A stride of 0 means tightly packed. The last element needs only its size, not a full stride:
    // 3 elements of 12 bytes, 16 apart, take 2 * 16 + 12 = 44 bytes.
    const std::size_t size = numberSize * format.components, stride = view.byteStride ? view.byteStride : size;
    // Each is bounded by itself first, so that their sum cannot wrap round.
    if (std::max({view.byteOffset, offset, stride}) > data.size() ||
        view.byteOffset + offset + (count - 1) * stride + size > data.size()) {
        throw FormatError("the mesh has a list that runs past the end of its data");
    }
    for (std::size_t i = 0; i < count; ++i) {
        for (int n = 0; n < format.components; ++n) {
            elements[i][n] = ReadNumber(&data[view.byteOffset + offset + i * stride + n * numberSize], format);
            if (!std::isfinite(elements[i][n])) throw FormatError("the mesh has a number that is not finite");
        }
    }
    return elements;
}

}  // namespace

std::vector<glm::dvec4> ReadAccessor(const tinygltf::Model& model, int index) {
    const tinygltf::Accessor& accessor = At(model.accessors, index);
    const Format format{accessor.componentType, tinygltf::GetNumComponentsInType(accessor.type), accessor.normalized};
    std::vector<glm::dvec4> elements =
        ReadView(model, accessor.bufferView, accessor.byteOffset, accessor.count, format);
    if (!accessor.sparse.isSparse) return elements;

    const auto& [count, isSparse, indices, values] = accessor.sparse;
    const auto places = ReadView(model, indices.bufferView, indices.byteOffset, count, {indices.componentType, 1});
    const auto replacements = ReadView(model, values.bufferView, values.byteOffset, count, format);
    // Both lists have the sparse count, so `i` fits either. If a place is repeated, the last
    // replacement holds.
    for (std::size_t i = 0; i < places.size(); ++i) elements[ToIndex(places[i], elements.size())] = replacements[i];
    return elements;
}

std::uint32_t ToIndex(glm::dvec4 element, std::size_t count) {
    // Compared as a double, since converting one that is out of range is undefined. With a count
    // of 3, 2 passes and 3 throws; with 0, nothing passes.
    if (element.x < 0 || element.x >= double(count)) throw FormatError("the mesh has an index that is out of range");
    return std::uint32_t(element.x);
}

}  // namespace Platform::Gltf
