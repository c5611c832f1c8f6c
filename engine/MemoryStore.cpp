#include "engine/MemoryStore.h"

namespace qe {

const StoreValue* MemoryStore::Find(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

void MemoryStore::Put(std::string_view key, StoreValue value) {
    // Look up first so that overwriting an existing key does not allocate a new key string.
    if (auto it = _values.find(key); it != _values.end())
        it->second = std::move(value);
    else
        _values.emplace(std::string(key), std::move(value));
}

void MemoryStore::DeleteAll() { _values.clear(); }

std::map<std::string, StoreValue, std::less<>> MemoryStore::Snapshot() const { return _values; }

}  // namespace qe
