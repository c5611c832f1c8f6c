#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace qe {

// One stored value: an integer, a float or a text.
using StoreValue = std::variant<int, float, std::string>;

// Where the key-value store keeps its values. The game talks to the static Store facade below.
class StoreBackend {
public:
    virtual ~StoreBackend() = default;
    virtual const StoreValue* Find(std::string_view key) const = 0;
    virtual void Put(std::string_view key, StoreValue value) = 0;
    virtual void DeleteAll() = 0;
    // Makes every change since the last commit durable in one step. Cheap when nothing changed.
    virtual void Commit() = 0;
    // Every key with its value, sorted by key.
    virtual std::map<std::string, StoreValue, std::less<>> Snapshot() const = 0;
};

// The persistent key-value store. Absent keys, and keys holding a value of another type,
// read as 0, 0.0 or "". A written value is visible at once; the engine commits at the end of
// every frame and at once on pause, focus loss and quit.
class Store final {
public:
    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    static std::string GetString(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteAll();
    static void Commit();

    // Installs the backend; the previous one is committed and dropped.
    // Without one, an in-memory backend is used.
    static void Use(std::unique_ptr<StoreBackend> backend);
    static StoreBackend& Backend();

    // key<TAB>int|float|text<TAB>value per line, sorted by key; tab, newline and backslash escaped.
    static std::string Dump();
};

}  // namespace qe
