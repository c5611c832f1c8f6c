#pragma once
#include <stdexcept>
#include <string>

// A shipped data table that is missing or does not read. The game cannot start without its tables,
// so this stops the start-up with a message naming the file.
class DataTableError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
