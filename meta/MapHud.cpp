/*
 * Builds the map's floating controls in code and wires their clicks. Build lays out the counters,
 * then puts a ButtonManager on the canvas, because the side buttons and several of the bottom ones
 * bind to it; the heroes and boosters buttons call the map instead, which holds those two dialogs.
 * BuildDialogs fills in dialog references and looks for the ButtonManager on the map's owner, so
 * Build has to run first, with that same object as its canvas, for the change-hero dialog to be
 * created.
 */
#include "meta/MapHud.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiIcon.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTheme.h"
#include "meta/ButtonHeroNotif.h"
#include "meta/ButtonManager.h"
#include "meta/ButtonMaterials.h"
#include "meta/ButtonStars.h"
#include "meta/CurrencyCounter.h"
#include "meta/DialogBooster.h"
#include "meta/DialogChangeHero.h"
#include "meta/DialogFeature.h"
#include "meta/DialogShopCharacter.h"
#include "meta/DialogUpdatetHero.h"
#include "meta/MetaUi.h"
#include "meta/WorldMapManager.h"

using qe::Color;
using qe::UiFactory;
namespace Theme = qe::UiTheme;

namespace {

// A dark pill with an icon at its left end and a number; `plus` adds the round + that opens the shop.
qe::SceneObject& Pill(qe::SceneObject& parent, const std::string& name, qe::Vec2 anchor, qe::Vec2 at, float width,
                      qe::UiText*& text) {
    qe::SceneObject& pill = UiFactory::Element(parent, name, anchor, at, {width, 78});
    qe::UiImage& back = pill.Add<qe::UiImage>();
    back.color = Color::FromBytes(26, 22, 58, 220);
    // Half of the height of 78, which makes the ends full half circles.
    back.cornerRadius = 39;
    back.outlineColor = Color::FromBytes(255, 255, 255, 90);
    back.outlineWidth = 4;
    back.takesPointer = false;
    // The number gets the pill's width less 160 for the icon and the round button: 160 units in
    // the 320 wide gold pill, 60 in the 220 wide ones. The room is kept even where no button is
    // added.
    qe::UiText& value = MetaUi::Value(pill, "txtValue", "0", Theme::kBody + 4, {0, 0.5f}, {88, 2}, {width - 160, 70});
    value.align = qe::TextAlign::Left;
    text = &value;
    return pill;
}

qe::SceneObject& PillIcon(qe::SceneObject& pill, MapGlyph::Shape shape) {
    return MetaUi::Glyph(pill, "Icon", shape, {0, 0.5f}, {-12, 0}, 96);
}

qe::UiButton& PlusButton(qe::SceneObject& pill) {
    // No handler is attached here; the caller adds the one for its own counter.
    qe::UiButton& plus = UiFactory::Button(pill, "Plus", "+", {1, 0.5f}, {-8, 0}, {62, 62}, Theme::kSuccess);
    MetaUi::ClearShadows(plus.Owner());
    return plus;
}

void TopBar(qe::SceneObject& canvas) {
    // One variable serves all four pills: Pill overwrites it, so it must be stored in a counter
    // before the next pill is made.
    qe::UiText* text = nullptr;
    qe::SceneObject& gold = Pill(canvas, "ButtonGold", {0, 1}, {40, -22}, 320, text);
    UiFactory::Element(gold, "Icon", {0, 0.5f}, {-8, 0}, {88, 88}).Add<qe::UiIcon>(qe::UiIcon::Shape::Coin);
    ButtonGold& goldCounter = gold.Add<ButtonGold>();
    goldCounter.txtCoins = qe::Ref<qe::UiText>(text);
    // Runs after txtCoins is set, because the pill starts out with a placeholder 0.
    goldCounter.UpdateCoins();
    PlusButton(gold).onClick.Add(&goldCounter, &CurrencyCounter::ButtonShop);

    qe::SceneObject& gem = Pill(canvas, "ButtonGem", {0, 1}, {400, -22}, 280, text);
    PillIcon(gem, MapGlyph::Shape::Gem);
    ButtonGem& gemCounter = gem.Add<ButtonGem>();
    gemCounter.txtCoins = qe::Ref<qe::UiText>(text);
    gemCounter.UpdateCoins();
    PlusButton(gem).onClick.Add(&gemCounter, &CurrencyCounter::ButtonShop);

    qe::SceneObject& materials = Pill(canvas, "ButtonMaterials", {0, 1}, {720, -22}, 220, text);
    PillIcon(materials, MapGlyph::Shape::Material);
    ButtonMaterials& materialCounter = materials.Add<ButtonMaterials>();
    materialCounter.txtMaterials = qe::Ref<qe::UiText>(text);
    materialCounter.UpdateMaterials();

    qe::SceneObject& stars = Pill(canvas, "ButtonStars", {1, 1}, {-40, -22}, 220, text);
    UiFactory::Element(stars, "Icon", {0, 0.5f}, {-10, 2}, {92, 92}).Add<qe::UiIcon>(qe::UiIcon::Shape::Star).color =
        Theme::kGold;
    stars.Add<ButtonStars>().txtStars = qe::Ref<qe::UiText>(text);
}

struct MenuEntry {
    const char* name;
    const char* caption;
    MapGlyph::Shape shape;
    // A pointer to member lets the tables name an action without an object; SideButtons supplies
    // the menu when it binds the click.
    void (ButtonManager::*action)();
};

void SideButtons(qe::SceneObject& canvas, ButtonManager& menu) {
    const MenuEntry left[] = {{"ButtonSpin", "SPIN", MapGlyph::Shape::Wheel, &ButtonManager::ButtonSpin},
                              {"ButtonDailyReward", "DAILY", MapGlyph::Shape::Gift, &ButtonManager::ButtonDailyReward},
                              {"ButtonMissions", "MISSIONS", MapGlyph::Shape::Scroll, &ButtonManager::ButtonMissions}};
    const MenuEntry right[] = {
        {"ButtonSetting", "SETTINGS", MapGlyph::Shape::Gear, &ButtonManager::ButtonSetting},
        {"ButtonArena", "ARENA", MapGlyph::Shape::Trophy, &ButtonManager::ButtonArena},
        {"ButtonChallenges", "CHALLENGE", MapGlyph::Shape::Swords, &ButtonManager::ButtonChallenges}};
    // One index walks both tables, so each needs at least three entries, and a fourth row would
    // need the bound raised.
    for (int i = 0; i < 3; ++i) {
        // Rows go down from the top anchor in steps of 170: -175, -345, -515.
        const float y = -175 - 170.0f * static_cast<float>(i);
        MetaUi::MenuButton(canvas, left[i].name, left[i].caption, left[i].shape, {0, 1}, {44, y})
            .onClick.Add(&menu, left[i].action);
        MetaUi::MenuButton(canvas, right[i].name, right[i].caption, right[i].shape, {1, 1}, {-44, y})
            .onClick.Add(&menu, right[i].action);
    }
}

}  // namespace

void MapHud::Build(qe::SceneObject& canvas, WorldMapManager& map, DialogFeature& feature) {
    TopBar(canvas);
    ButtonManager& menu = canvas.Add<ButtonManager>();
    menu.featureDialog = qe::Ref<DialogFeature>(&feature);
    SideButtons(canvas, menu);

    qe::UiButton& heroes =
        MetaUi::MenuButton(canvas, "ButtonHero", "HEROES", MapGlyph::Shape::Helmet, {0, 0}, {44, 64});
    heroes.onClick.Add(&map, &WorldMapManager::OpenHeroes);
    ButtonHeroNotif& badge = heroes.Owner().Add<ButtonHeroNotif>();
    // The badge reference is set before HandleNotif is called, so the handler has an object to
    // work on.
    badge.notif = qe::Ref<qe::SceneObject>(&MetaUi::Badge(heroes.Owner(), {8, 8}));
    badge.HandleNotif();
    // The bottom row keeps steps of 170 too, counted inward from either edge: 44 and 214 from the
    // left; 44, 214 and 384 from the right.
    MetaUi::MenuButton(canvas, "ButtonBooster", "BOOSTERS", MapGlyph::Shape::Fireball, {0, 0}, {214, 64})
        .onClick.Add(&map, &WorldMapManager::OpenBoosters);
    MetaUi::MenuButton(canvas, "ButtonShop", "SHOP", MapGlyph::Shape::Cart, {1, 0}, {-44, 64})
        .onClick.Add(&menu, &ButtonManager::ButtonShop);
    MetaUi::MenuButton(canvas, "ButtonRate", "RATE", MapGlyph::Shape::Heart, {1, 0}, {-214, 64})
        .onClick.Add(&menu, &ButtonManager::ButtonRate);
    MetaUi::MenuButton(canvas, "ButtonSocial", "COMMUNITY", MapGlyph::Shape::Globe, {1, 0}, {-384, 64})
        .onClick.Add(&menu, &ButtonManager::ButtonSocial);
    qe::UiButton& play =
        UiFactory::Button(canvas, "ButtonHouse", "PLAY", {0.5f, 0}, {0, 40}, {400, 136}, Theme::kSuccess);
    play.onClick.Add(&canvas.Add<ButtonHouse>(), &ButtonHouse::ShowPopupLevel);
}

void MapHud::BuildDialogs(qe::SceneObject& dialogCanvas, WorldMapManager& map) {
    DialogUpdatetHero& heroes = DialogUpdatetHero::Build(dialogCanvas);
    // The shop's reference goes to the heroes dialog; the map itself gets those of the heroes and
    // boosters dialogs.
    heroes.arenaShop = qe::Ref<MapDialog>(&DialogShopCharacter::Build(dialogCanvas));
    map.heroDialog = qe::Ref<MapDialog>(&heroes);
    map.boosterDialog = qe::Ref<MapDialog>(&DialogBooster::Build(dialogCanvas));
    // Without a ButtonManager on the map's owner this dialog is not built at all, while the other
    // three are.
    if (ButtonManager* menu = map.Owner().Get<ButtonManager>())
        menu->changeHeroDialog = qe::Ref<MapDialog>(&DialogChangeHero::Build(dialogCanvas));
}
