#include "vantrel2d/value/VLArray.h"

#include <algorithm>
#include <utility>

#include "vantrel2d/Prelude.h"
#include "vantrel2d/value/VLRandom.h"

namespace vantrel2d {
namespace {

int randomIndex(const VLArray::Elements& elements) {
    return VLRandom::randomInt(static_cast<int>(elements.size()) - 1);
}

}  // namespace

VLArray::VLArray(long capacity) { elements.reserve(static_cast<size_t>(std::max(capacity, 0L))); }

VLArray* VLArray::create(std::initializer_list<Ref*> objects) {
    auto* array = make<VLArray>();
    array->elements.assign(objects.begin(), std::find(objects.begin(), objects.end(), nullptr));
    return array;
}

void VLArray::add(Ref* object) {
    if (object) elements.emplace_back(object);
}

void VLArray::add(const Elements& objects) {
    // By index, since the source may be this very array.
    for (size_t i = 0, total = objects.size(); i < total; ++i) add(objects[i].get());
}

void VLArray::addObjectsFromArray(const VLArray* other) {
    if (other) add(other->elements);
}

void VLArray::insert(long index, Ref* object) {
    if (object && index >= 0 && index <= count()) elements.emplace(elements.begin() + index, object);
}

void VLArray::replace(long index, Ref* object) {
    if (object && holds(index)) elements[index] = object;
}

void VLArray::swap(long first, long second) {
    if (holds(first) && holds(second)) elements[first].swap(elements[second]);
}

void VLArray::removeAtIndex(long index) {
    if (!holds(index)) return;
    // Released only once the array is in order again, in case a destructor looks at it.
    const RefPtr<Ref> removed = std::move(elements[index]);
    elements.erase(elements.begin() + index);
}

void VLArray::clear() { Elements().swap(elements); }

void VLArray::reverse() { std::reverse(elements.begin(), elements.end()); }

void VLArray::randomSwapObjects() {
    Elements undrawn = std::exchange(elements, {});
    while (!undrawn.empty()) {
        const auto drawn = undrawn.begin() + randomIndex(undrawn);
        elements.push_back(std::move(*drawn));
        undrawn.erase(drawn);
    }
}

Ref* VLArray::getRandomObject() const { return empty() ? nullptr : at(randomIndex(elements)); }

long VLArray::getIndex(const Ref* object) const {
    const auto found = std::find(elements.begin(), elements.end(), object);
    return found == elements.end() ? -1 : found - elements.begin();
}

}  // namespace vantrel2d
