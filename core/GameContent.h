#pragma once

// The one place where every game folder hands its level object classes to the level loader. Each folder
// keeps a registration function of its own; add a new folder's here. Safe to call more than once.
class GameContent final {
public:
    static void Register();
};
