#pragma once

// Registers the templates of the level-play screens ("Popup/PopupPause", "BG/Shadow", "Gui/TextEffect")
// and names the game's loading screen. Safe to call more than once.
void RegisterLevelTemplates();
