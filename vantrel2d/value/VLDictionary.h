#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "vantrel2d/value/VLTypedAccess.h"

namespace vantrel2d {

/// Objects by key, each kept alive by the dictionary and walked in key order. Storing null is ignored.
///
///     for (const auto& [key, object] : *dictionary) ...
///     for (const auto& [name, step] : VLDictionary::entriesOf<VLArray>(guidesOrNull)) ...
template <class Self, class Key>
class VLBasicDictionary : public engine::Ref, public VLTypedAccess<Self, const Key&, Self> {
public:
    using Entries = std::map<Key, engine::RefPtr<engine::Ref>>;

    VLBasicDictionary() = default;
    /// A tree has no room to reserve, so the capacity is only a hint.
    explicit VLBasicDictionary(long /*capacity*/) {}
    explicit VLBasicDictionary(const Entries& source) { set(source); }
    /// A shallow copy; empty for null.
    explicit VLBasicDictionary(const Self* source) { set(source); }

    void setObjectForKey(engine::Ref* object, const Key& key);
    void set(engine::Ref* object, const Key& key) { setObjectForKey(object, key); }
    void insert(engine::Ref* object, const Key& key) { setObjectForKey(object, key); }
    /// Boxes and stores a number, an enumeration or a text.
    template <class T>
    void setValue(const Key& key, const T& plain) {
        setObjectForKey(box(plain), key);
    }

    /// Merges the source in; its values replace those under the same keys.
    void set(const Entries& source);
    void set(const Self* source);

    engine::Ref* at(const Key& key) const;
    engine::Ref* objectForKey(const Key& key) const { return at(key); }
    engine::Ref* operator[](const Key& key) const { return at(key); }
    engine::Ref* getRandomObject() const;
    bool contains(const Key& key) const { return at(key) != nullptr; }

    void removeObjectForKey(const Key& key);
    void remove(const Key& key) { removeObjectForKey(key); }
    void removeAllObjects();
    void clear() { removeAllObjects(); }

    long count() const { return static_cast<long>(entries.size()); }
    long size() const { return count(); }
    bool empty() const { return entries.empty(); }

    typename Entries::const_iterator begin() const { return entries.begin(); }
    typename Entries::const_iterator end() const { return entries.end(); }

    /// The entries whose object is a T, in key order; none for a null dictionary.
    template <class T>
    static std::vector<std::pair<Key, T*>> entriesOf(const VLBasicDictionary* dictionary) {
        std::vector<std::pair<Key, T*>> found;
        if (!dictionary) return found;
        for (const auto& [key, object] : *dictionary) {
            if (T* typed = dynamic_cast<T*>(object.get())) found.emplace_back(key, typed);
        }
        return found;
    }
    template <class T>
    std::vector<std::pair<Key, T*>> entriesOf() const {
        return entriesOf<T>(this);
    }

private:
    Entries entries;
};

/// Objects by text key.
class VLDictionary final : public VLBasicDictionary<VLDictionary, std::string> {
public:
    using VLBasicDictionary::VLBasicDictionary;
};

/// Objects by int key.
class VLDictionaryInt final : public VLBasicDictionary<VLDictionaryInt, int> {
public:
    using VLBasicDictionary::VLBasicDictionary;
};

extern template class VLBasicDictionary<VLDictionary, std::string>;
extern template class VLBasicDictionary<VLDictionaryInt, int>;

}  // namespace vantrel2d
