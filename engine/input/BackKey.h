#pragma once

namespace qe {

class KeyBindings;

// The "Back" button of screens: Escape, B, a controller's back button (and its B) and the phone's back
// key. Kept apart from "Cancel" so that rebinding the menus' cancel does not take the way out away.
class BackKey final {
public:
    static constexpr const char* kButton = "Back";
    // Adds the defaults unless the bindings already name some.
    static void Bind(KeyBindings& bindings);
};

}  // namespace qe
