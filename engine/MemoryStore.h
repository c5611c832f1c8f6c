#pragma once
#include "engine/Store.h"

namespace qe {

// Keeps values in memory only; tests use it, and it is the store until a persistent one is installed.
class MemoryStore final : public StoreBackend {
public:
    const StoreValue* Find(std::string_view key) const override;
    void Put(std::string_view key, StoreValue value) override;
    void DeleteAll() override;
    void Commit() override {}
    std::map<std::string, StoreValue, std::less<>> Snapshot() const override;

private:
    std::map<std::string, StoreValue, std::less<>> _values;
};

}  // namespace qe
