/*
 * Holds a mesh in a vertex and an index buffer, with a vertex array that records how to read them.
 * The constructor fixes the layout once, Upload replaces the contents, and Draw needs only to bind
 * the vertex array.
 */
#include "engine/render/GpuMesh.h"

#include "engine/render/Mesh.h"

namespace Engine {

GpuMesh::GpuMesh() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    // In the order of the locations in Prelude.glsl.
    GLuint location = 0;
    const auto add = [&](GLint floats, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    add(3, offsetof(Vertex, position));
    add(3, offsetof(Vertex, normal));
    add(2, offsetof(Vertex, uv));
    add(4, offsetof(Vertex, color));
    add(1, offsetof(Vertex, emission));
}

void GpuMesh::Upload(const Mesh& mesh) {
    // A mesh uploaded again is expected to keep changing. This must be read before indexCount is
    // set.
    const GLenum usage = indexCount == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    indexCount = mesh.indices.size();
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), usage);
    // The index buffer needs no binding, because the vertex array remembers it, unlike
    // GL_ARRAY_BUFFER.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexCount * sizeof(uint32_t), mesh.indices.data(), usage);
}

void GpuMesh::Draw(size_t firstIndex, size_t count) const {
    // Also keeps the subtraction below from wrapping. Of 36 indices, a run from 30 draws at most
    // 6.
    if (firstIndex >= indexCount) return;
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, std::min(count, indexCount - firstIndex), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
}

} // namespace Engine
