#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

class ItemSelectHeroUpdate;

// The roster list of the hero dialog: the selected hero first, then the other unlocked heroes, then (when
// IsLoadHeroLock) the locked heroes sold for gold. Rebuilt each time the list is shown again.
class LoadHeroUi final : public qe::Component {
public:
    static constexpr int kColumns = 3;
    static constexpr float kCell = 170;

    bool IsLoadHeroLock = true;
    std::vector<qe::Ref<ItemSelectHeroUpdate>> items;

    void OnStart() override;
    void OnEnable() override;

    void LoadHero();
    // The hero ids in list order.
    static std::vector<int> Order(bool withLocked);

private:
    bool _started = false;
};
