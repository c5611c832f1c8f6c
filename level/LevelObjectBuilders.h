#pragma once

// Registers the builders of the standard level object classes with LevelObjectFactory (once).
class LevelObjectBuilders final {
public:
    static void RegisterAll();
};
