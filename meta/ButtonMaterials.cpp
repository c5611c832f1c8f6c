/*
 * Writes the stored material count into a label and, on request, makes the label swell and settle.
 * The number is read from the Store on each update, not cached here.
 */
#include "meta/ButtonMaterials.h"

#include <string>

#include "core/UtilsLocal.h"
#include "engine/SceneObject.h"
#include "engine/Store.h"
#include "engine/Tweens.h"
#include "engine/ui/UiText.h"

void ButtonMaterials::UpdateMaterials() {
    if (qe::UiText* text = txtMaterials.Get())
        text->text = std::to_string(qe::Store::GetInt(UtilsLocal::MATERIAL_UPDATE));
}

void ButtonMaterials::ShowEffect() {
    qe::UiText* text = txtMaterials.Get();
    if (!text) return;
    qe::SceneObject& label = text->Owner();
    // Ends a pulse still running, so that two tweens never drive the same scale.
    qe::Tweens::StopAll(label);
    qe::Tweens::Scale(label, {1.2f, 1.2f, 1}, 0.3f)
        .WithEase(qe::Ease::InOutBounce)
        .IgnoreTimeScale()
        .WhenDone([&label] {
            qe::Tweens::Scale(label, {1, 1, 1}, 0.3f).WithEase(qe::Ease::InOutBounce).IgnoreTimeScale();
        });
}
