#pragma once

// Registers the level object classes of the enemies (and their pooled templates) with the level factory.
class EnemyBuilders final {
public:
    static void Register();
};
