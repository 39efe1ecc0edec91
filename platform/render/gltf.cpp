/*
 * Turns a glTF or GLB file into one Geometry. The file is parsed into a model, then the nodes of
 * its scene are walked from the roots, with a node's matrix carried down to its children, and the
 * triangles of their meshes are appended in one common space. The current matrix, first vertex and
 * vertex count are members that the adding steps share, so they are set before vertices, triangles
 * and blend shapes are added, in that order. Input that fails a check here ends in a FormatError.
 */
#include "platform/render/gltf.h"

#include <fmt/format.h>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <numeric>

#include "platform/base/text.h"
#include "platform/content/asset_store.h"
#include "platform/render/gltf_accessor.h"

namespace Platform {
namespace {

using namespace Gltf;
using Attributes = std::map<std::string, int>;

/// A file may name others for its data. They are found through the asset store, so none is outside the content folder.
tinygltf::FsCallbacks ContentFiles() {
    return {.FileExists = [](const std::string& path, void*) { return AssetStore::Current().HasFile(path); },
            .ExpandFilePath = [](const std::string& path, void*) { return path; },
            .ReadWholeFile =
                [](std::vector<unsigned char>* out, std::string*, const std::string& path, void*) {
                    const std::optional<std::string> bytes = AssetStore::Current().ReadFile(path);
                    if (bytes) out->assign(bytes->begin(), bytes->end());
                    return bytes.has_value();
                }};
}

tinygltf::Model Parse(std::string_view path, std::string_view bytes) {
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks(ContentFiles());
    // Pictures are not used, so they are not decoded; true lets the loader carry on.
    loader.SetImageLoader([](auto...) { return true; }, nullptr);

    tinygltf::Model model;
    std::string error, warning;
    // "a/b.gltf" gives "a/". Without a slash, rfind's npos plus 1 wraps to 0 and the folder is
    // empty.
    const std::string folder(path.substr(0, path.rfind('/') + 1));
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool parsed = path.ends_with(".glb")
                            ? loader.LoadBinaryFromMemory(&model, &error, &warning, data, bytes.size(), folder)
                            : loader.LoadASCIIFromString(&model, &error, &warning, bytes.data(), bytes.size(), folder);
    if (!parsed) throw FormatError(fmt::format("the mesh is damaged ({})", ReplaceAll(Trim(error), "\n", "; ")));
    return model;
}

// A full matrix wins. Otherwise it is translation * rotation * scale, so a point is scaled first
// and moved last, and a missing part counts as identity. glTF stores a quaternion as x, y, z, w,
// while this constructor takes w first.
Matrix4 LocalMatrix(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) return glm::make_mat4(node.matrix.data());
    glm::dmat4 matrix(1);
    if (node.translation.size() == 3) matrix = glm::translate(matrix, glm::make_vec3(node.translation.data()));
    if (const auto& r = node.rotation; r.size() == 4) matrix *= glm::mat4_cast(glm::dquat(r[3], r[0], r[1], r[2]));
    if (node.scale.size() == 3) matrix = glm::scale(matrix, glm::make_vec3(node.scale.data()));
    return matrix;
}

// Names in the mesh's extras are a custom, not a required field, so the target's number can stand
// in: "0" for the first.
std::string TargetName(const tinygltf::Mesh& mesh, int target) {
    const tinygltf::Value names = mesh.extras.IsObject() ? mesh.extras.Get("targetNames") : tinygltf::Value();
    const bool isNamed = names.IsArray() && names.Get(target).IsString();
    return isNamed ? names.Get(target).Get<std::string>() : std::to_string(target);
}

/// Gathers primitives into one geometry.
class Joiner {
public:
    explicit Joiner(const tinygltf::Model& model) : model(model) {}

    Geometry JoinScene() {
        // The format is right-handed. Mirroring X keeps its up and its forward.
        const Matrix4 mirror = glm::scale(Matrix4(1), Vector3(-1, 1, 1));
        std::vector<std::pair<int, Matrix4>> nodes;
        // tinygltf reports -1 when the file names no default scene; the first is taken then.
        for (const int root : At(model.scenes, std::max(model.defaultScene, 0)).nodes) nodes.emplace_back(root, mirror);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // The list grows while it is walked. In a tree a node appears once, so a list longer
            // than the number of nodes means a loop or a shared child, and stopping here keeps a
            // loop from running for ever.
            if (nodes.size() > model.nodes.size()) throw FormatError("the mesh's nodes are not a tree");
            const tinygltf::Node& node = At(model.nodes, nodes[i].first);
            toMesh = nodes[i].second * LocalMatrix(node);
            for (const int child : node.children) nodes.emplace_back(child, toMesh);
            if (node.mesh >= 0) AddMesh(At(model.meshes, node.mesh));
        }
        if (geometry.indices.empty()) throw FormatError("the mesh has no triangles");
        // Shapes made early lack entries for vertices that later primitives added.
        for (Geometry::BlendShape& shape : geometry.blendShapes) Pad(shape);
        return std::move(geometry);
    }

private:
    void AddMesh(const tinygltf::Mesh& mesh) {
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) continue;
            // The first part starts at 0 and is not listed: primitives of 36 and 12 indices leave
            // partStarts at {36}.
            if (!geometry.indices.empty()) geometry.partStarts.push_back(std::uint32_t(geometry.indices.size()));
            first = std::uint32_t(geometry.vertices.size());
            count = At(model.accessors, primitive.attributes.at("POSITION")).count;
            AddVertices(primitive);
            AddTriangles(primitive);
            for (int i = 0; i < std::ssize(primitive.targets); ++i)
                AddTarget(TargetName(mesh, i), primitive.targets[i]);
        }
    }

    /// One value for each vertex of the primitive; `missing` if it has no such attribute.
    std::vector<Vector4> Read(const Attributes& attributes, const std::string& name, Vector4 missing = {}) const {
        if (!attributes.contains(name)) return std::vector(count, missing);
        const std::vector<glm::dvec4> values = ReadAccessor(model, attributes.at(name));
        // The callers index the result up to `count`, so a shorter list would be read past its
        // end.
        if (values.size() != count) throw FormatError(fmt::format("the mesh has too many or too few of {}", name));
        return {values.begin(), values.end()};
    }

    // A row vector times the inverse equals the inverse transpose times the vector, which keeps a
    // normal square to its face under uneven scale. The length is not put back to 1.
    Vector3 TurnNormal(Vector3 normal) const { return normal * glm::inverse(glm::mat3(toMesh)); }

    void AddVertices(const tinygltf::Primitive& primitive) {
        Vector4 base(1);
        if (primitive.material >= 0) {
            const auto& factor = At(model.materials, primitive.material).pbrMetallicRoughness.baseColorFactor;
            if (factor.size() == 4) base = glm::make_vec4(factor.data());
        }
        const auto positions = Read(primitive.attributes, "POSITION"), normals = Read(primitive.attributes, "NORMAL");
        const auto uvs = Read(primitive.attributes, "TEXCOORD_0");
        const auto colors = Read(primitive.attributes, "COLOR_0", Vector4(1));
        for (std::size_t i = 0; i < count; ++i) {
            const Vector4 linear = colors[i] * base;
            // glTF colours are linear, and the square root takes them to the screen's scale: 0.25
            // becomes 0.5. Alpha is left as it is.
            const Color color{std::sqrt(linear.x), std::sqrt(linear.y), std::sqrt(linear.z), linear.w};
            // glTF counts v from the top of the image, so it is turned round: 0.25 becomes 0.75.
            geometry.vertices.push_back({toMesh * Vector4(Vector3(positions[i]), 1),
                                         TurnNormal(normals[i]),
                                         {uvs[i].x, 1 - uvs[i].y},
                                         Color32::From(color)});
        }
    }

    void AddTriangles(const tinygltf::Primitive& primitive) {
        std::vector<std::uint32_t> indices;
        if (primitive.indices < 0) {
            indices.resize(count);
            std::iota(indices.begin(), indices.end(), 0);
        } else {
            for (const glm::dvec4 index : ReadAccessor(model, primitive.indices))
                indices.push_back(ToIndex(index, count));
        }

        const bool isMirrored = glm::determinant(toMesh) < 0, lacksNormals = !primitive.attributes.contains("NORMAL");
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            // A mirrored matrix turns the winding round, and the swap turns it back. As the scene
            // starts from a mirror, this happens for a node that has no mirroring of its own.
            if (isMirrored) std::swap(indices[i + 1], indices[i + 2]);
            const auto corner = [&](int n) -> Geometry::Vertex& { return geometry.vertices[first + indices[i + n]]; };
            const Vector3 area =
                glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
            for (const int n : {0, 1, 2}) {
                geometry.indices.push_back(first + indices[i + n]);
                // The cross product is as long as twice the triangle's area, so larger faces weigh
                // more. The sums start from 0, which is what Read gave for the missing normals.
                if (lacksNormals) corner(n).normal += area;
            }
        }
    }

    // Primitives share a shape by name, so one shape can span several of them. Pad has to come
    // before the writes, as the shape may date from when there were fewer vertices.
    void AddTarget(const std::string& name, const Attributes& target) {
        auto shape = std::ranges::find(geometry.blendShapes, name, &Geometry::BlendShape::name);
        if (shape == geometry.blendShapes.end()) shape = geometry.blendShapes.insert(shape, {name});
        Pad(*shape);
        const auto positions = Read(target, "POSITION"), normals = Read(target, "NORMAL");
        for (std::size_t i = 0; i < count; ++i) {
            // These are offsets, so the 3x3 part leaves the node's translation out.
            shape->positions[first + i] = glm::mat3(toMesh) * Vector3(positions[i]);
            shape->normals[first + i] = TurnNormal(normals[i]);
        }
    }

    /// A shape leaves alone the vertices of primitives that do not have it.
    void Pad(Geometry::BlendShape& shape) const {
        shape.positions.resize(geometry.vertices.size());
        shape.normals.resize(geometry.vertices.size());
    }

    const tinygltf::Model& model;
    Geometry geometry;

    // Of the primitive being added.
    Matrix4 toMesh;
    std::uint32_t first = 0;
    std::size_t count = 0;
};

}  // namespace

// Joiner refers to the parsed model, a temporary that lives until the end of this statement, when
// the geometry has already been moved out.
Geometry ReadGltf(std::string_view path, std::string_view bytes) { return Joiner(Parse(path, bytes)).JoinScene(); }

}  // namespace Platform
