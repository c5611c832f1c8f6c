#include <gtest/gtest.h>

#include "engine/MemoryStore.h"
#include "engine/Store.h"

// Every test binary starts on an in-memory store so that no test touches a player's save.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qe::Store::Use(std::make_unique<qe::MemoryStore>());
    return RUN_ALL_TESTS();
}
