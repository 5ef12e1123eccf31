/*
 * Ties OpenGL objects to handles that may be destroyed when no context is current. A dying handle
 * only queues its object with the owner, and DeleteDropped later makes the actual OpenGL calls.
 * The owner also lists all that exists, so its destructor can delete whatever is left.
 */
#include "engine/render/gl/gl_name.h"

#include <epoxy/gl.h>

namespace Engine {
namespace {

void Delete(GlKind kind, GLuint id) {
    switch (kind) {
    case GlKind::Texture: return glDeleteTextures(1, &id);
    case GlKind::Buffer: return glDeleteBuffers(1, &id);
    case GlKind::VertexArray: return glDeleteVertexArrays(1, &id);
    case GlKind::Framebuffer: return glDeleteFramebuffers(1, &id);
    case GlKind::Renderbuffer: return glDeleteRenderbuffers(1, &id);
    case GlKind::Program: return glDeleteProgram(id);
    case GlKind::Query: return glDeleteQueries(1, &id);
    }
}

} // namespace

GlName& GlName::operator=(GlName&& other) noexcept {
    // Swapping hands the old object to the other handle, which drops it when it is destroyed or
    // assigned to in turn.
    std::swap(_owner, other._owner);
    std::swap(_kind, other._kind);
    std::swap(_id, other._id);
    return *this;
}

GlName::~GlName() {
    if (const auto owner = _owner.lock())
        owner->_dropped.emplace_back(_kind, _id);
}

GlNames::~GlNames() {
    // Objects dropped but not yet deleted are still listed here, so the queue needs no pass of its
    // own.
    for (const auto& [kind, id] : _existing)
        Delete(kind, id);
}

GlName GlNames::Create(GlKind kind) {
    GlName name;
    switch (kind) {
    case GlKind::Texture: glGenTextures(1, &name._id); break;
    case GlKind::Buffer: glGenBuffers(1, &name._id); break;
    case GlKind::VertexArray: glGenVertexArrays(1, &name._id); break;
    case GlKind::Framebuffer: glGenFramebuffers(1, &name._id); break;
    case GlKind::Renderbuffer: glGenRenderbuffers(1, &name._id); break;
    case GlKind::Program: name._id = glCreateProgram(); break;
    case GlKind::Query: glGenQueries(1, &name._id); break;
    }
    name._kind = kind;
    // Needs the owner to be held by a shared pointer; otherwise the handle would read as empty.
    name._owner = weak_from_this();
    _existing.emplace(kind, name._id);
    return name;
}

void GlNames::DeleteDropped() {
    for (const Entry& entry : std::exchange(_dropped, {})) {
        Delete(entry.first, entry.second);
        _existing.erase(entry);
    }
}

} // namespace Engine
