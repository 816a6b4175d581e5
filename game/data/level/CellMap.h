#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Prelude.h"

namespace game {

/// An owning map from cell key (GameKey) to T, kept as a flat table so that a lookup is one indexed load.
///
/// It iterates row by row as `for (auto [key, value] : map)`, and may be changed while it is being walked.
/// Negative keys hold nothing.
template <class T>
class CellMap {
public:
    class Iterator {
    public:
        using value_type = std::pair<int, T*>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const CellMap& owner) : map(&owner) { skipEmpty(); }

        value_type operator*() const { return {key, map->get(key)}; }
        Iterator& operator++() {
            ++key;
            skipEmpty();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !map->hasSlot(key); }

    private:
        void skipEmpty() {
            while (map->hasSlot(key) && !map->get(key)) ++key;
        }

        const CellMap* map = nullptr;
        int key = 0;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }
    bool empty() const { return begin() == end(); }
    std::size_t size() const { return static_cast<std::size_t>(std::ranges::distance(begin(), end())); }

    /// The value under the key, or null.
    T* get(int key) const { return hasSlot(key) ? slots[static_cast<std::size_t>(key)].get() : nullptr; }
    bool contains(int key) const { return get(key) != nullptr; }

    void set(int key, T* value) {
        if (key >= 0) slot(key) = value;
    }
    void erase(int key) {
        if (hasSlot(key)) slot(key) = nullptr;
    }
    void clear() { slots.clear(); }

    /// Exchanges what two keys hold, be it nothing.
    void exchange(int first, int second) {
        if (first < 0 || second < 0) return;
        if (first > second) std::swap(first, second);
        RefPtr<T>& later = slot(second);  // Taken first, as it may grow the table.
        std::swap(slot(first), later);
    }

private:
    bool hasSlot(int key) const { return static_cast<std::size_t>(key) < slots.size(); }

    RefPtr<T>& slot(int key) {
        if (!hasSlot(key)) slots.resize(static_cast<std::size_t>(key) + 1);
        return slots[static_cast<std::size_t>(key)];
    }

    std::vector<RefPtr<T>> slots;
};

}  // namespace game
