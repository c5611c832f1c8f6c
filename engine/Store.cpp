/*
 * Gives the program one global key-value store and forwards its calls to an exchangeable backend.
 * The typed getters and setters, DeleteAll, Commit and Dump all reach it through Backend, which
 * falls back to a MemoryStore when none is installed. Use swaps the backend, and Dump writes the
 * contents as text.
 */
#include "engine/Store.h"

#include <charconv>

#include "engine/MemoryStore.h"

namespace qe {
namespace {

// Built on first call, so it is ready even when another static initializer uses the store.
std::unique_ptr<StoreBackend>& Installed() {
    static std::unique_ptr<StoreBackend> backend;
    return backend;
}

// A value of another type reads as the default of the asked type, never as a conversion.
template <class T>
T Read(std::string_view key) {
    if (const StoreValue* value = Store::Backend().Find(key))
        if (const T* typed = std::get_if<T>(value)) return *typed;
    // A missing key also ends here and reads as 0, 0.0f or an empty string.
    return T{};
}

// Keeps each entry on one line with tabs only between fields. The backslash is escaped too, so a
// real tab and the two characters \t stay distinct in the output.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
}

template <class Number>
void AppendNumber(std::string& out, Number number) {
    // to_chars gives the shortest text that reads back to the same value.
    char buffer[64];
    // 64 bytes are ample for an int or the shortest form of a float. to_chars writes no
    // terminating zero, so the end comes from `result.ptr`.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, result.ptr);
}

void AppendValue(std::string& out, const StoreValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        out += "int\t";
        AppendNumber(out, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        out += "float\t";
        AppendNumber(out, *f);
    } else {
        out += "text\t";
        AppendEscaped(out, std::get<std::string>(value));
    }
}

}  // namespace

int Store::GetInt(std::string_view key) { return Read<int>(key); }
float Store::GetFloat(std::string_view key) { return Read<float>(key); }
std::string Store::GetString(std::string_view key) { return Read<std::string>(key); }

void Store::SetInt(std::string_view key, int value) { Backend().Put(key, value); }
void Store::SetFloat(std::string_view key, float value) { Backend().Put(key, value); }
void Store::SetString(std::string_view key, std::string_view value) { Backend().Put(key, std::string(value)); }

void Store::DeleteAll() { Backend().DeleteAll(); }
void Store::Commit() { Backend().Commit(); }

void Store::Use(std::unique_ptr<StoreBackend> backend) {
    auto& installed = Installed();
    // Writes out pending changes before the old backend is replaced. Passing null is allowed: the
    // next Backend call then installs an empty MemoryStore.
    if (installed) installed->Commit();
    installed = std::move(backend);
}

StoreBackend& Store::Backend() {
    auto& installed = Installed();
    if (!installed) installed = std::make_unique<MemoryStore>();
    return *installed;
}

std::string Store::Dump() {
    std::string out;
    // The snapshot is a sorted map, so equal contents give equal text. An int 5 under "a" becomes
    // a, tab, int, tab, 5 and a newline.
    for (const auto& [key, value] : Backend().Snapshot()) {
        AppendEscaped(out, key);
        out += '\t';
        AppendValue(out, value);
        out += '\n';
    }
    return out;
}

}  // namespace qe
