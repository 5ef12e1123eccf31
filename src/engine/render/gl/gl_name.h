#pragma once

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Engine {

enum class GlKind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program, Query };

class GlNames;

/// Owns one OpenGL object. It may be dropped at any time, with or without a current context, and reads as empty once
/// the device that made it is gone.
class GlName {
public:
    GlName() = default;
    GlName(GlName&& other) noexcept { *this = std::move(other); }
    GlName& operator=(GlName&& other) noexcept;
    ~GlName();

    unsigned Id() const { return _id; }
    explicit operator bool() const { return !_owner.expired(); }

private:
    friend class GlNames;

    std::weak_ptr<GlNames> _owner;
    GlKind _kind = GlKind::Texture;
    unsigned _id = 0;
};

/// The OpenGL objects of one device. Every member, and the destructor, needs its context to be current.
class GlNames : public std::enable_shared_from_this<GlNames> {
public:
    ~GlNames();

    GlName Create(GlKind kind);
    void DeleteDropped();

private:
    friend class GlName;
    using Entry = std::pair<GlKind, unsigned>;

    std::set<Entry> _existing;
    std::vector<Entry> _dropped;
};

} // namespace Engine
