#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Singleton.h"

namespace qe {
class SceneObject;
class World;
}  // namespace qe
class MapDialog;
class MapScroller;

// The world map scene: builds it, uncovers it, opens the level popup after a win, asks for the banner,
// and answers the back key (the top dialog or popup first, then back to the title).
class WorldMapManager final : public qe::Component, public qe::SceneSingleton<WorldMapManager> {
public:
    static constexpr int kPopupAfterWinLevel = 3;
    static constexpr int kDialogSortingOrder = 47;

    qe::Ref<MapScroller> scroller;
    qe::Ref<MapDialog> heroDialog;
    qe::Ref<MapDialog> boosterDialog;

    static void Build(qe::World& world);
    // The map's popup and dialog templates (each made only if no other change registered it first).
    static void RegisterTemplates();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OpenHeroes();
    void OpenBoosters();

    void DialogShown(MapDialog& dialog);
    void DialogClosed(MapDialog& dialog);
    bool AnyDialogOpen() const;
    MapDialog* TopDialog() const;

private:
    void AfterUncover();
    void Back();
    std::vector<qe::Ref<MapDialog>> _open;
};
