#pragma once
#include "engine/Math.h"

namespace qe {

// The default look every screen shares: a warm palette, a type scale in canvas units, rounded
// corners and soft shadows.
namespace UiTheme {

// Type scale (canvas units on the 1080-high reference screen).
constexpr float kDisplay = 150;
constexpr float kTitle = 72;
constexpr float kHeading = 52;
constexpr float kBody = 38;
constexpr float kCaption = 28;

constexpr float kCorner = 28;        // panels
constexpr float kButtonCorner = 30;  // buttons
constexpr float kButtonLip = 10;     // depth of a button's raised edge

struct ButtonColors {
    Color top, bottom, lip, label, labelRim;
};

constexpr ButtonColors kPrimary{Color::FromBytes(255, 214, 79), Color::FromBytes(255, 139, 31),
                                Color::FromBytes(184, 74, 12), Color::White(), Color::FromBytes(150, 58, 8)};
constexpr ButtonColors kSecondary{Color::FromBytes(110, 214, 255), Color::FromBytes(43, 138, 226),
                                  Color::FromBytes(24, 76, 150), Color::White(), Color::FromBytes(20, 62, 128)};
constexpr ButtonColors kSuccess{Color::FromBytes(140, 235, 120), Color::FromBytes(52, 178, 84),
                                Color::FromBytes(28, 112, 52), Color::White(), Color::FromBytes(22, 92, 42)};
constexpr ButtonColors kDanger{Color::FromBytes(255, 128, 118), Color::FromBytes(219, 58, 66),
                               Color::FromBytes(140, 28, 40), Color::White(), Color::FromBytes(118, 22, 34)};

constexpr Color kPanelTop = Color::FromBytes(70, 84, 160);
constexpr Color kPanelBottom = Color::FromBytes(44, 52, 112);
constexpr Color kPanelRim = Color::FromBytes(255, 255, 255, 60);
constexpr Color kShadow = Color::FromBytes(10, 8, 30, 110);
constexpr Color kDim = Color::FromBytes(8, 6, 24, 170);  // full-screen overlay behind popups
constexpr Color kInk = Color::FromBytes(34, 30, 64);
constexpr Color kText = Color::White();
constexpr Color kTextRim = Color::FromBytes(40, 28, 80);
constexpr Color kGold = Color::FromBytes(255, 209, 64);

}  // namespace UiTheme
}  // namespace qe
