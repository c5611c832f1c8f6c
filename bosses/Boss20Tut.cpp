/*
 * Stages the boss's tutorial entrance in step with two flags of ManagerTrigger. Intro() waits for
 * `IsTutShow`, puts up the health bar and walls and shows a fake boss, then waits for `IsDoneTut`
 * to swap in the real one. Separately, a game event takes the walls down, frees the camera and
 * shows a dialog that hides when clicked.
 */
#include "bosses/Boss20Tut.h"

#include "bosses/AIBossForest.h"
#include "bosses/BossHealthBar.h"
#include "bosses/CameraLockWave.h"
#include "bosses/ManagerTrigger.h"
#include "engine/EventBus.h"
#include "engine/Pools.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "kit/Health.h"
#include "level/GUIManagerCustom.h"

void Boss20Tut::OnCreate() {
    qe::EventBus::Listen<CustomGameEvent>(this, &Boss20Tut::OnCustomGameEvent);
    StartRoutine(Intro());
}

// The bus was given `this`, so the listener has to go before the object does.
void Boss20Tut::OnDestroy() { qe::EventBus::StopListening<CustomGameEvent>(this); }

qe::Routine Boss20Tut::Intro() {
    co_await qe::WaitUntil([] { return ManagerTrigger::IsTutShow; });
    // A bar assigned beforehand is kept; one is made just when none is set and the boss has health
    // to show.
    if (!HealthbarBoss && Boss20)
        if (auto* health = Boss20->Get<kit::Health>())
            if (BossHealthBar* bar = BossHealthBar::For(GetWorld(), "THE OLD GROVE")) {
                bar->Show(*health);
                HealthbarBoss = qe::Ref<qe::SceneObject>(&bar->Owner());
            }
    if (HealthbarBoss) HealthbarBoss->SetLive(true);
    if (BoundL) BoundL->SetLive(true);
    if (BoundR) BoundR->SetLive(true);
    if (Boss20 && !Explo.empty()) {
        const qe::Vec3 at = Boss20->GetTransform().Position();
        // The effect starts four units below the boss's position.
        qe::Pools::Spawn("Particles", Explo, {at.x, at.y - 4, 0});
    }
    co_await qe::Wait(0.5f);
    if (BossFake) BossFake->SetLive(true);
    co_await qe::WaitUntil([] { return ManagerTrigger::IsDoneTut; });
    if (BossFake) BossFake->SetLive(false);
    if (!Boss20) co_return;
    // Made live before its entrance routine is started on it.
    Boss20->SetLive(true);
    // The real boss drops in as the arena's manager would bring it in.
    if (auto* forest = Boss20->Get<AIBossForest>()) forest->StartRoutine(forest->ShowBoss());
}

void Boss20Tut::OnCustomGameEvent(CustomGameEvent event) {
    // Ignores the event unless the tutorial is showing. Clearing the flag next means later coin
    // events stop here, so the dialog is not spawned again for them.
    if (event.EventType != CustomGameEventTypes::CoinWhenMonsterDead || !ManagerTrigger::IsTutShow) return;
    ManagerTrigger::IsTutShow = false;
    SpawnDialog();
    if (CameraLockWave* lock = CameraLockWave::Instance()) lock->SetNormalCamera();
    if (BoundL) BoundL->SetLive(false);
    if (BoundR) BoundR->SetLive(false);
}

void Boss20Tut::SpawnDialog() {
    GUIManagerCustom* gui = GUIManagerCustom::Instance();
    // Prefers the GUI's own dialog holder and falls back to the object named "HUD"; with neither,
    // no dialog appears, but the walls and camera are still released.
    qe::SceneObject* holder = gui && gui->TutDialog ? gui->TutDialog.Get() : GetWorld().FindByName("HUD");
    if (!holder) return;
    // Wide and short, over the arena's middle: the whole line fits on the pill at a size read at a glance
    // (the label's size follows the pill's height).
    qe::UiButton& dialog = qe::UiFactory::Button(*holder, "TriggerDialog", TriggerDialog, {0.5f, 0.5f}, {0, 60},
                                                 {1240, 134}, qe::UiTheme::kPrimary);
    dialog.GetTransform().scale = {1, 1, 1};
    dialog.onClick.Add(this, &Boss20Tut::HideDialog);
    // Kept so that HideDialog() can find the button again when it is clicked.
    dialogSpawn = qe::Ref<qe::SceneObject>(&dialog.Owner());
}

void Boss20Tut::HideDialog() {
    if (dialogSpawn) dialogSpawn->SetLive(false);
}
