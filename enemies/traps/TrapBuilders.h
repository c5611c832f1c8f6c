#pragma once

// Registers the level object classes of the traps and mechanisms with the level factory.
class TrapBuilders final {
public:
    static void Register();

private:
    static void RegisterMechanisms();  // MechanismBuilders.cpp
};
