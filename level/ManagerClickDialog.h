#pragma once

// How many scene dialogs are open in the current scene; the back key only leaves a screen with none.
class ManagerClickDialog final {
public:
    static inline int countClick = 0;
};
