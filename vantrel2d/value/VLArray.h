#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Ref.h"
#include "vantrel2d/value/VLTypedAccess.h"

namespace vantrel2d {

/// Objects in order, each kept alive by the array. Null objects and indexes out of range are ignored.
///
///     for (VLDictionary* page : VLArray::objectsOf<VLDictionary>(pagesOrNull)) ...
class VLArray final : public engine::Ref, public VLTypedAccess<VLArray, long, VLDictionary> {
public:
    using Elements = std::vector<engine::RefPtr<engine::Ref>>;

    VLArray() = default;
    explicit VLArray(long capacity);
    explicit VLArray(const Elements& objects) { add(objects); }
    /// A shallow copy; empty for null.
    explicit VLArray(const VLArray* other) { addObjectsFromArray(other); }

    /// The listed objects, up to the first null.
    static VLArray* create(std::initializer_list<engine::Ref*> objects);

    /// An array of the boxed numbers, enumerations or texts of any range.
    template <class Range>
    static VLArray* createWithValues(const Range& values) {
        auto* array = engine::make<VLArray>();
        for (const auto& value : values) array->addValue(value);
        return array;
    }

    void add(engine::Ref* object);
    void add(const Elements& objects);
    void addObjectsFromArray(const VLArray* other);
    /// Boxes and appends a number, an enumeration or a text.
    template <class T>
    void addValue(const T& plain) {
        add(box(plain));
    }

    /// An index equal to the count appends.
    void insert(long index, engine::Ref* object);
    void replace(long index, engine::Ref* object);
    void swap(long first, long second);
    /// Removes the first occurrence of this very object.
    void remove(const engine::Ref* object) { removeAtIndex(getIndex(object)); }
    void removeAtIndex(long index);
    void removeLast() { removeAtIndex(count() - 1); }
    void clear();
    void reverse();
    /// Shuffles the elements.
    void randomSwapObjects();

    engine::Ref* at(long index) const { return holds(index) ? elements[static_cast<size_t>(index)].get() : nullptr; }
    engine::Ref* objectAtIndex(long index) const { return at(index); }
    engine::Ref* operator[](long index) const { return at(index); }
    engine::Ref* getRandomObject() const;
    /// -1 when the object is not held.
    long getIndex(const engine::Ref* object) const;
    bool contains(const engine::Ref* object) const { return getIndex(object) >= 0; }

    long count() const { return static_cast<long>(elements.size()); }
    long size() const { return count(); }
    bool empty() const { return elements.empty(); }

    Elements::const_iterator begin() const { return elements.begin(); }
    Elements::const_iterator end() const { return elements.end(); }

    /// The elements that are a T, in order; none for a null array.
    template <class T>
    static std::vector<T*> objectsOf(const VLArray* array) {
        std::vector<T*> objects;
        for (long i = 0; array && i < array->count(); ++i) {
            if (T* object = array->get<T>(i)) objects.push_back(object);
        }
        return objects;
    }
    template <class T>
    std::vector<T*> objectsOf() const {
        return objectsOf<T>(this);
    }

    /// Every element read as an int, a float, a std::string and so on, as the typed accessors do; none for null.
    template <class T>
    static std::vector<T> valuesOf(const VLArray* array) {
        std::vector<T> values;
        for (long i = 0; array && i < array->count(); ++i) values.push_back(node::read(array->at(i), T()));
        return values;
    }

private:
    bool holds(long index) const { return index >= 0 && index < count(); }

    Elements elements;
};

}  // namespace vantrel2d
