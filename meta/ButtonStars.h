#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

namespace qe {
class UiText;
}

// The map's star counter: the stars stored per level ("StarLevel" + n) over the levels below "LevelLast".
class ButtonStars final : public qe::Component, public qe::SceneSingleton<ButtonStars> {
public:
    qe::Ref<qe::UiText> txtStars;
    int numberStar = 0;

    void OnCreate() override;
    void OnStart() override;
    void LoadStars();
};
