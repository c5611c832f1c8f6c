#pragma once
#include "engine/Ref.h"
#include "meta/MapDialog.h"

namespace qe {
class UiText;
}
class HeroPreview;

// Offers to take a bought arena hero into play.
class DialogEquippedCharacter final : public MapDialog {
public:
    int idHero = 0;
    qe::Ref<qe::UiText> txtName;
    qe::Ref<HeroPreview> preview;

    static DialogEquippedCharacter& Build(qe::SceneObject& canvas);

    void GetContent(int id);
    void OnClickEquip();
};
