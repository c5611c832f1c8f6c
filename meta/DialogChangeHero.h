#pragma once
#include <array>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "meta/MapDialog.h"

class ItemSelectHero;

// The hero change list shown before an arena match: every unlocked hero, the one in use marked.
class DialogChangeHero final : public MapDialog {
public:
    // The button colour of the hero in use, the button colour of the others, the background of the one in use.
    static constexpr std::array<qe::Color, 3> MyColors{
        qe::Color::FromBytes(52, 178, 84), qe::Color::FromBytes(255, 214, 79), qe::Color::FromBytes(150, 230, 160)};

    std::vector<qe::Ref<ItemSelectHero>> items;
    qe::Ref<qe::SceneObject> itemHost;

    static DialogChangeHero& Build(qe::SceneObject& canvas);

    void ShowDialog() override;
    void LoadList();
};
