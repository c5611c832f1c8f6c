#pragma once
#include "kit/PickableItem.h"

enum class TypePieceHand { Blue = 0, Red = 1 };

// A hand piece: recorded once in the player data with the level it was found in; the HUD shows it.
class PieceHand : public kit::PickableItem {
public:
    int Id = 1;
    TypePieceHand typePiece = TypePieceHand::Red;

protected:
    void Pick(qe::SceneObject& picker) override;
};
