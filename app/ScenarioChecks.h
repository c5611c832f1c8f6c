#pragma once
#include <string>
#include <string_view>

// What the scenario lines about the save compare. Each gives true when it holds, and otherwise says in
// `seen` what is there instead.

// A stored value reads as `expected`: numbers compare as numbers, texts exactly.
bool StoreHolds(const std::string& key, const std::string& expected, std::string& seen);
// A member of the JSON text stored under `key` reads as `expected`. `path` is dot-separated members and
// array indexes ("items.0.count") or a JSON pointer ("/items/0/count").
bool JsonHolds(const std::string& key, const std::string& path, const std::string& expected, std::string& seen);
// A text with line breaks and runs of blanks as one space, so a scenario line can hold a wrapped text.
std::string OneLine(std::string_view text);
