/*
 * Joins a dialog to its popup frame and keeps the WorldMapManager, when there is one, told of its
 * showing and closing.
 */
#include "meta/MapDialog.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "meta/WorldMapManager.h"

PopupFrameParts MapDialog::Frame(qe::SceneObject& canvas, std::string name, std::string title, qe::Vec2 size) {
    qe::SceneObject& object = canvas.GetWorld().CreateObject(std::move(name), &canvas);
    object.Add<qe::UiRect>().FillParent();
    return PopupFrame::Build(object, std::move(title), size);
}

void MapDialog::Attach(const PopupFrameParts& parts) {
    shadown = qe::Ref<qe::SceneObject>(parts.shadow);
    root = qe::Ref<qe::SceneObject>(parts.root);
    delay = 0.3f;
    // The close button is optional; without one, ExitDialog has to be called from elsewhere.
    if (parts.close) parts.close->onClick.Add(this, &MapDialog::ExitDialog);
}

void MapDialog::ShowDialog() {
    // Moves the dialog behind its siblings in order before it is shown, so the one shown last
    // comes last.
    Owner().GetTransform().MoveToEnd();
    DialogManager::ShowDialog();
    if (WorldMapManager* map = WorldMapManager::Instance()) map->DialogShown(*this);
}

void MapDialog::ExitDialog() {
    DialogManager::ExitDialog();
    if (WorldMapManager* map = WorldMapManager::Instance()) map->DialogClosed(*this);
}
