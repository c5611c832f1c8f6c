/*
 * Compares stored values with the text a scenario expects. StoreHolds takes a whole value,
 * JsonHolds one node inside a stored JSON text. The type found decides the comparison: numbers
 * with a tolerance, the rest as exact text. On a mismatch seen tells what was there; on a match it
 * is left alone.
 */
#include "app/ScenarioChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/Store.h"

namespace {

std::string StoredAsText(const qe::StoreValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i) + " (int)";
    if (const float* f = std::get_if<float>(&value)) {
        std::ostringstream out;
        out << *f << " (float)";
        return out.str();
    }
    return "'" + std::get<std::string>(value) + "' (text)";
}

// The tolerance grows with b, the expected number: 0.0001 up to 1, but 2 at 20000.
bool SameNumber(double a, double b) { return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(b)); }

// The whole text must be a finite number, so "12abc" and "inf" give nullopt. Empty text needs its
// own test, since strtod would stop at its end and return 0.
std::optional<double> Number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

// Leading blanks are dropped and each run becomes one space, so at most one is left to remove at
// the end: " a \n b " gives "a b".
std::string OneLine(std::string_view text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
        if (!blank)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// A stored int 5 matches "5.0"; a stored text "5" does not.
bool StoreHolds(const std::string& key, const std::string& expected, std::string& seen) {
    const qe::StoreValue* value = qe::Store::Backend().Find(key);
    if (!value) {
        seen = key + " is not stored";
        return false;
    }
    bool same = false;
    if (const int* i = std::get_if<int>(value)) {
        const auto n = Number(expected);
        same = n && SameNumber(*i, *n);
    } else if (const float* f = std::get_if<float>(value)) {
        const auto n = Number(expected);
        same = n && SameNumber(*f, *n);
    } else {
        same = std::get<std::string>(*value) == expected;
    }
    if (!same) seen = key + " is " + StoredAsText(*value);
    return same;
}

bool JsonHolds(const std::string& key, const std::string& path, const std::string& expected, std::string& seen) {
    const std::string text = qe::Store::GetString(key);
    if (text.empty()) {
        seen = key + " holds no text";
        return false;
    }
    // With false as the third argument a parse error gives a discarded value instead of an
    // exception.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        seen = key + " is not JSON";
        return false;
    }
    const nlohmann::json* node = &doc;
    std::string pointer = path;
    // "a.b.0" becomes "/a/b/0". A path that starts with a slash keeps its dots, which reaches keys
    // that contain one.
    if (pointer.empty() || pointer[0] != '/') {
        for (char& c : pointer)
            if (c == '.') c = '/';
        pointer = "/" + pointer;
    }
    std::istringstream parts(pointer.substr(1));
    std::string part;
    while (std::getline(parts, part, '/')) {
        // Presence is tested first because operator[] on a const json must not be given a missing
        // key. For arrays, the limit of eight digits keeps std::stoul in range.
        if (node->is_object() && node->contains(part)) {
            node = &(*node)[part];
        } else if (node->is_array() && !part.empty() && part.find_first_not_of("0123456789") == std::string::npos &&
                   part.size() < 9 && std::stoul(part) < node->size()) {
            node = &(*node)[std::stoul(part)];
        } else {
            seen = key + " has no " + path;
            return false;
        }
    }
    bool same = false;
    if (node->is_number()) {
        const auto n = Number(expected);
        same = n && SameNumber(node->get<double>(), *n);
    } else if (node->is_string()) {
        same = node->get<std::string>() == expected;
    } else {
        // Booleans, null, objects and arrays compare by their compact dump, whose object keys are
        // sorted: {"a":2,"b":1}.
        same = node->dump() == expected;
    }
    if (!same) seen = key + " " + path + " is " + node->dump();
    return same;
}
