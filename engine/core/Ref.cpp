#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<const Ref*>& pool() {
    thread_local std::vector<const Ref*> objects;
    return objects;
}

void drainFrom(std::size_t mark) {
    auto& objects = pool();
    // Destructors may autorelease more, so the size is read anew each time.
    for (std::size_t i = mark; i < objects.size(); ++i) {
        if (const Ref* object = std::exchange(objects[i], nullptr)) object->release();
    }
    if (objects.size() > mark) objects.resize(mark);
}

}  // namespace

std::weak_ptr<void> Ref::lifetime() const {
    if (!lifeToken) lifeToken = std::make_shared<char>();
    return lifeToken;
}

void Ref::autorelease() const { pool().push_back(this); }

void Ref::destroy() const noexcept {
    // A destructor may briefly hold its own object, which must not destroy it a second time.
    referenceCount = 1;
    delete this;
}

void drainPool() { drainFrom(0); }

PoolScope::PoolScope() : mark(pool().size()) {}

PoolScope::~PoolScope() { drainFrom(mark); }

}  // namespace engine
