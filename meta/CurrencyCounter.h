#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace qe {
class UiText;
}
struct PlayerData;

// A counter of one balance of the player data that also applies the changes raised for it: ten steps
// 0.05 s apart, each a tenth (integer division) and the last with the remainder, then a save.
class CurrencyCounter : public qe::Component {
public:
    static constexpr int kSteps = 10;
    static constexpr float kStepSeconds = 0.05f;

    qe::Ref<qe::UiText> txtCoins;

    // What step (0 ... 9) of a change of `amount` adds.
    static int StepAmount(int amount, int step);

    void OnEnable() override;
    void OnDisable() override;

    void UpdateCoins();
    void ShowEffect();
    void ButtonShop();
    void OnChange(int amount, bool isPlus);

protected:
    virtual qe::Event<int, bool>& Changes() const = 0;
    virtual int* Balance(PlayerData& data) const = 0;

private:
    qe::Routine Apply(int amount, bool isPlus);
};

// Map gold.
class ButtonGold final : public CurrencyCounter {
protected:
    qe::Event<int, bool>& Changes() const override;
    int* Balance(PlayerData& data) const override;
};

// Gems.
class ButtonGem final : public CurrencyCounter {
protected:
    qe::Event<int, bool>& Changes() const override;
    int* Balance(PlayerData& data) const override;
};
