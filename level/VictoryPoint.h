#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "level/TypePoint.h"

namespace kit {
class Character;
}

// The end of a level. When the living hero reaches it the hero stops taking input and the arrival is
// announced; stars, saving and the victory popup hang on that announcement.
class VictoryPoint : public qe::Component {
public:
    TypePoint currentPoint = TypePoint::Victory;
    static inline qe::Event<kit::Character&> onReached;

    bool Reached() const { return _reached; }

    void OnSensorEnter(qe::Collider& other) override;

private:
    bool _reached = false;
};
