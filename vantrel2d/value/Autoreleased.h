#pragma once

#include "engine/core/Ref.h"

namespace vantrel2d {

/// The object, kept alive until the pool is next drained; null for null.
template <class T>
T* autoreleased(const engine::RefPtr<T>& object) {
    if (object) {
        object->retain();
        object->autorelease();
    }
    return object;
}

}  // namespace vantrel2d
