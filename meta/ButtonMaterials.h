/*
 * Fills a label on enabling and on later UpdateMaterials calls; ShowEffect animates it without
 * rereading the count.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace qe {
class UiText;
}

// The hero-upgrade materials counter ("MaterialUpdate").
class ButtonMaterials final : public qe::Component {
public:
    qe::Ref<qe::UiText> txtMaterials;

    void OnEnable() override { UpdateMaterials(); }
    void UpdateMaterials();
    void ShowEffect();
};
