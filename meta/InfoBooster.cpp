/*
 * Fills the booster panel and scales it in or out in answer to the equip event. Enabling hides it
 * and subscribes; an event starts Show, which waits, reads the stored selection and then either
 * shows that booster or hides the panel.
 */
#include "meta/InfoBooster.h"

#include "core/ConnectData.h"
#include "core/Relay.h"
#include "engine/SceneObject.h"
#include "engine/Tweens.h"
#include "engine/ui/UiText.h"
#include "meta/MapGlyph.h"

void InfoBooster::OnEnable() {
    Hide();
    Relay::dlgOnClickEquip.Add(this, &InfoBooster::OnClickEquip);
}

void InfoBooster::OnDisable() { Relay::dlgOnClickEquip.Remove(this, &InfoBooster::OnClickEquip); }

void InfoBooster::OnClickEquip(int) { StartRoutine(Show()); }

// Running tweens are stopped first so an unfinished grow cannot work against the shrink. IsShown
// turns false at once, before the 0.15 s are over.
void InfoBooster::Hide() {
    _shown = false;
    qe::Tweens::StopAll(Owner());
    qe::Tweens::Scale(Owner(), {0, 0, 1}, 0.15f).IgnoreTimeScale();
}

qe::Routine InfoBooster::Show() {
    co_await qe::WaitRealtime(kDelay);
    const int id = ConnectData::HasInstance() ? ConnectData::Instance()->MyItem.BoosterSelect : 0;
    const auto& table = ConnectData::HasInstance() ? ConnectData::Instance()->TblBoosters : std::vector<Booster>{};
    // Ids count from 1 and 0 means none: with three boosters, 3 reads table[2] and 4 hides the
    // panel.
    if (id == 0 || static_cast<size_t>(id) > table.size()) {
        Hide();
        co_return;
    }
    const Booster& booster = table[static_cast<size_t>(id - 1)];
    if (qe::UiText* t = txtName.Get()) t->text = booster.Name;
    if (qe::UiText* t = txtInfo.Get()) t->text = booster.Info;
    if (MapGlyph* g = icon.Get()) g->shape = MapGlyph::BoosterShape(id);
    _shown = true;
    qe::Tweens::StopAll(Owner());
    qe::Tweens::Scale(Owner(), {1, 1, 1}, 0.25f).WithEase(qe::Ease::OutBack).IgnoreTimeScale();
}
