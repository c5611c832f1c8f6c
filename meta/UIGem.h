#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class UiText;
}

// Shows the player's gems once, when made (the consumables popup's purse).
class UIGem final : public qe::Component {
public:
    qe::Ref<qe::UiText> txtGem;

    void OnStart() override { Show(); }
    void Show();
};
