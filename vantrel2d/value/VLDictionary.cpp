#include "vantrel2d/value/VLDictionary.h"

#include <iterator>

#include "vantrel2d/Prelude.h"
#include "vantrel2d/value/VLRandom.h"

namespace vantrel2d {

template <class Self, class Key>
void VLBasicDictionary<Self, Key>::setObjectForKey(Ref* object, const Key& key) {
    if (object) entries[key] = object;
}

template <class Self, class Key>
void VLBasicDictionary<Self, Key>::set(const Entries& source) {
    for (const auto& [key, object] : source) setObjectForKey(object, key);
}

template <class Self, class Key>
void VLBasicDictionary<Self, Key>::set(const Self* source) {
    if (source) set(source->entries);
}

template <class Self, class Key>
Ref* VLBasicDictionary<Self, Key>::at(const Key& key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : found->second.get();
}

template <class Self, class Key>
Ref* VLBasicDictionary<Self, Key>::getRandomObject() const {
    if (empty()) return nullptr;
    return std::next(entries.begin(), VLRandom::randomInt(static_cast<int>(count()) - 1))->second;
}

template <class Self, class Key>
void VLBasicDictionary<Self, Key>::removeObjectForKey(const Key& key) {
    entries.extract(key);
}

template <class Self, class Key>
void VLBasicDictionary<Self, Key>::removeAllObjects() {
    Entries().swap(entries);
}

template class VLBasicDictionary<VLDictionary, std::string>;
template class VLBasicDictionary<VLDictionaryInt, int>;

}  // namespace vantrel2d
