#pragma once
#include <string>

#include "engine/Component.h"

// A locked door: it swings open when the hero walks into it once it is unlocked. A door opens with the
// switch or the key named in `opensWith` (any signal when that is empty); `isOpened` is shared by every
// door and set once one of them may open.
class Door final : public qe::Component {
public:
    static inline bool isOpened = false;
    std::string opensWith;

    void OnStart() override;
    void OnContactBegin(const qe::Collision& collision) override;
    void OnSensorEnter(qe::Collider& other) override;
    void OnDestroy() override;
    bool Unlocked() const;
    bool Open() const { return _open; }

private:
    void Heard(const std::string& name);
    void Touch(qe::SceneObject& other);
    void DisableCollider();
    bool _open = false;
};
